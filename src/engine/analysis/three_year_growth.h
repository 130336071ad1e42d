// The first three years of several facilities side by side. The market must be calculated.
#pragma once

#include <expected>
#include <vector>
#include "engine/base/feedback.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

struct ThreeYearGrowth {
  struct Year {
    float sales = 0;
    float perArea = 0;
  };
  struct Line {
    int fac = 0;
    Slots<Year, 3> years;
  };

  std::vector<Line> lines;
  Slots<Year, 3> average;  // Its sales per area are total sales over total size.
  int averageImage = 0;
};

// Refuses strategy number `forecast`, with the message for the user, when it covers fewer years.
std::expected<void, QString> CheckThreeYears(const ForecastStrategy& strategy, int forecast);

ThreeYearGrowth ForecastThreeYears(const Model& model, const ForecastStrategy& strategy, const Members& facilities,
                                   Feedback& feedback);

}  // namespace tarvo
