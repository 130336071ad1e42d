// A facility's lifestyle weights as a sheet to edit: the first character of a code across, the second down.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/model/lifestyle.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet WeightsSheet(const SegmentScheme& scheme, const SegmentWeights& weights);

// A cell that is empty or 0 gives the neutral weight.
SegmentWeights WeightsOf(const SegmentScheme& scheme, const Sheet& sheet);

// Changes the blocks' cells row by row, an empty one counting as 0. Stops at the first result that is out of range
// and returns it; the cells before it stay changed.
std::optional<float> ChangeWeights(Sheet& sheet, const std::vector<Block>& blocks,
                                   const std::function<float(float)>& operation);

}  // namespace tarvo
