// Survey Report by Lifestyle: the model beside each customer survey, segment by segment.
#pragma once

#include <vector>

#include "engine/analysis/segment_sales.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// One block a survey. Without coefficients a block ends after its segments.
Sheet RptSurveyLifestyle(const Model& model, const std::vector<SegmentSurvey>& surveys);

}  // namespace tarvo
