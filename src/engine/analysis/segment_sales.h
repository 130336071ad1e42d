// What facilities sell in each lifestyle segment, by the model and by their customer surveys.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/analysis/survey_fit.h"
#include "engine/base/feedback.h"
#include "engine/base/numbers.h"

namespace tarvo {

struct SegmentSales {
  double sales = 0;
  double potential = 0;  // With its float.

  double Share() const { return RatioOverPositive(sales * 100, potential); }
};

struct FacilitySegmentSales {
  int fac = 0;
  std::map<int, SegmentSales> bySegment;  // The segments that have sectors; none for a closed facility.
  Table<SegmentSales> byRow;              // Every first character of a code.
};

std::vector<FacilitySegmentSales> SalesBySegment(const Model& model, const Members& facilities);

// Over the surveyed sectors only.
struct SegmentSurvey {
  int fac = 0;
  std::map<int, SurveyComparison> bySegment;
  std::map<int, SurveyComparison> byRow;  // By the first character of the code.
  std::optional<SurveyFit> fit;           // Over the segments.
};

// One for each survey set of each facility. A set with a sector that has no demand is left out, after a message.
std::vector<SegmentSurvey> SurveysBySegment(const Model& model, const Members& facilities, Feedback& feedback);

}  // namespace tarvo
