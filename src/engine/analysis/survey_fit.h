// How well the model agrees with a customer survey of one facility.
#pragma once

#include <optional>
#include <vector>

#include "engine/model/model.h"

namespace tarvo {

// Model beside survey, in one sector or in several taken together. Shares are in percent of the potential.
struct SurveyComparison {
  float modelShare = 0, surveyShare = 0;
  float modelSales = 0, surveySales = 0;

  float ShareDifference() const { return modelShare - surveyShare; }
  float SalesDifference() const { return modelSales - surveySales; }
};

struct SurveyedSector : SurveyComparison {
  int sec = 0;
  float miles = 0;
};

struct SurveyFit {
  double shareDifference = 0, salesDifference = 0;   // Summed.
  float shareCoefficient = 0, salesCoefficient = 0;  // Pearson's.
};

struct Correlation {
  // In record order. Of several entries for one sector the first counts; without potential the survey share is 0.
  std::vector<SurveyedSector> sectors;
  bool complete = false;  // Every entry of the survey has its sector here.
  std::optional<SurveyFit> fit;
};

inline const QString kIncompleteSurvey =
    QStringLiteral("Not all the sectors in the correlation (survey) were in the model - warning");

// The index of the facility's first survey set.
std::optional<int> FirstSurveyOf(const Model& model, int fac);

Correlation Correlate(const Model& model, int fac, const CorrelationSet& survey);

// Nothing when one of the four series does not vary, as with fewer than two comparisons.
std::optional<SurveyFit> FitOf(const std::vector<SurveyComparison>& comparisons);

}  // namespace tarvo
