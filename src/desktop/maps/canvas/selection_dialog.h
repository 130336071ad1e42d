// The dialog that selects sectors by a condition on one field.
#pragma once

#include <optional>

#include "desktop/maps/canvas/map_state.h"

namespace tarvo {

// After OK, ShowSelSectors is set, MapState::IsSelected tells the sectors, and the result is the condition in
// words: "Current Population > 500". Otherwise ShowSelSectors is clear. The caller repaints.
std::optional<QString> AskSectorSelection(const Model& model, MapState& state);

}  // namespace tarvo
