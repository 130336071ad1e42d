/*
 * Sets the model's shares and sales beside those of a survey, sector by sector, and measures how
 * closely the two agree. Correlate matches survey entries to sectors by key, and FitOf condenses
 * the comparisons into coefficients and summed differences. FitOf can also be given comparisons
 * that a caller has put together itself.
 */
#include "engine/analysis/survey_fit.h"

#include <cmath>
#include <unordered_map>

#include "engine/base/numbers.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

using Series = float SurveyComparison::*;

double Mean(const std::vector<SurveyComparison>& comparisons, Series series) {
  double sum = 0;
  for (const SurveyComparison& comparison : comparisons) sum += comparison.*series;
  return Ratio(sum, static_cast<double>(comparisons.size()));
}

// Summed about the means, so that a series of equal values has a spread of exactly 0.
std::optional<float> Pearson(const std::vector<SurveyComparison>& comparisons, Series x, Series y) {
  const double meanX = Mean(comparisons, x);
  const double meanY = Mean(comparisons, y);
  double xx = 0, yy = 0, xy = 0;
  for (const SurveyComparison& comparison : comparisons) {
    const double dx = comparison.*x - meanX;
    const double dy = comparison.*y - meanY;
    xx += dx * dx;
    yy += dy * dy;
    xy += dx * dy;
  }
  // The product is 0 when either series does not vary, which would mean dividing by 0. A single
  // comparison equals its own mean and so ends up here without a coefficient.
  if (xx * yy > 0) return static_cast<float>(xy / std::sqrt(xx * yy));
  return {};
}

SurveyedSector Compare(const Model& model, int fac, int sec, const SurveyEntry& entry) {
  // With 20 dots worth 50 each, the survey sales are 1000; against a potential of 4000 that is a
  // share of 25 percent.
  const float surveySales = entry.DotCount * entry.DotValue;
  return {{.modelShare = model.ShareMatrix(fac, sec),
           .surveyShare = static_cast<float>(Ratio(surveySales * 100.0, Potential(model.Sectors[sec]))),
           .modelSales = model.VolumeMatrix(fac, sec),
           .surveySales = surveySales},
          sec,
          model.DistanceMatrix(fac, sec) * (model.ModelHdr.MapScale * model.ModelHdr.DistFactor)};
}

}  // namespace

std::optional<int> FirstSurveyOf(const Model& model, int fac) {
  for (const int set : model.CorrelationSets.Indexes()) {
    // Surveys are tied to a facility by its key, so they still match after facilities change their
    // indexes.
    if (model.CorrelationSets[set].FacKey == model.Facilities[fac].Key) return set;
  }
  return {};
}

Correlation Correlate(const Model& model, int fac, const CorrelationSet& survey) {
  std::unordered_map<MapKey, SurveyEntry> entries;
  // try_emplace leaves an existing key alone, which is what makes the first entry for a sector
  // count.
  for (const SurveyEntry& entry : survey.Entries) entries.try_emplace(entry.SecKey, entry);

  Correlation correlation;
  for (const int sec : model.Sectors.Indexes()) {
    if (const auto found = entries.find(model.Sectors[sec].Key); found != entries.end())
      correlation.sectors.push_back(Compare(model, fac, sec, found->second));
  }
  correlation.complete = std::ssize(correlation.sectors) == survey.Entries.size();
  // Copies only the comparison part of each sector, since FitOf has no use for the sector or its
  // distance.
  correlation.fit = FitOf({correlation.sectors.begin(), correlation.sectors.end()});
  return correlation;
}

std::optional<SurveyFit> FitOf(const std::vector<SurveyComparison>& comparisons) {
  const auto shares = Pearson(comparisons, &SurveyComparison::modelShare, &SurveyComparison::surveyShare);
  const auto sales = Pearson(comparisons, &SurveyComparison::modelSales, &SurveyComparison::surveySales);
  if (!shares || !sales) return {};

  SurveyFit fit{.shareCoefficient = *shares, .salesCoefficient = *sales};
  for (const SurveyComparison& comparison : comparisons) {
    // Differences keep their sign, so 5 too high in one sector and 5 too low in another add up to
    // 0.
    fit.shareDifference += comparison.ShareDifference();
    fit.salesDifference += comparison.SalesDifference();
  }
  return fit;
}

}  // namespace tarvo
