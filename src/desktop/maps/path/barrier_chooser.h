// Asks which barrier a tool is to work on.
#pragma once

#include <optional>

#include "engine/model/model.h"

namespace tarvo {

enum class BarrierUse { Crosspoints, Weights, Deletion };

// The barrier's index; a sole barrier is taken without the list. Nothing, after any message, when there is no
// barrier fit for the use or the user gives up.
std::optional<int> AskBarrier(const Model& model, BarrierUse use);

}  // namespace tarvo
