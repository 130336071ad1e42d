// Asks for the sectors and the facilities of a neighborhood report.
#pragma once

#include <optional>

#include "engine/analysis/nbhd_selection.h"

namespace tarvo {

// At least one of each, or nothing when the dialog was cancelled or closed.
std::optional<NbhdSelection> AskNeighborhood(const Model& model);

}  // namespace tarvo
