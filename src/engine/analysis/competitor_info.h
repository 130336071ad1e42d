// The sums and averages of the store profiles that the competitor information report lists.
#pragma once

#include <optional>

#include "engine/model/model.h"

namespace tarvo {

// By character code, so that capitals come first. Equal names keep their order.
Members SortedByName(const Model& model, Members facilities);

// Closed facilities count like open ones, and one that is listed twice counts twice.
struct CompetitorSummary {
  struct Figures {
    float totalArea = 0, salesArea = 0;
    float yearlyScripts = 0, weeklyScripts = 0;
    float weeklyValue = 0;
  };

  Figures total, average;
  std::optional<float> averageScript;  // Nothing without weekly scripts.

  // These are 0 without a divisor above 0.
  double rxDistPercent = 0;                  // The weekly value against the yearly scripts.
  float perTotalArea = 0, perSalesArea = 0;  // Yearly scripts.
};

CompetitorSummary SummarizeCompetitors(const Model& model, const Members& facilities);

}  // namespace tarvo
