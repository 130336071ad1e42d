// Demographics by Lifestyle Segment: who lives in each segment.
#pragma once

#include <vector>

#include "engine/analysis/segments.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptLifestyleDemo(const Model& model, const std::vector<SegmentProfile>& segments);

}  // namespace tarvo
