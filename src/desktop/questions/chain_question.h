// Asks which chains a report or a graph is to show.
#pragma once

#include <QStringList>
#include <optional>

#include "engine/analysis/chain_selection.h"

namespace tarvo {

// The picker's right-hand list: kAllChains alone, or names in order of first appearance. Empty when the user
// moved nothing into it, which is the way to give up.
QStringList AskChains(const Model& model);

// AskChains, as the entries of a graph. Nothing when the user gives up, or after a refusal was shown.
std::optional<ChainTable> SelectChains(const Model& model);

}  // namespace tarvo
