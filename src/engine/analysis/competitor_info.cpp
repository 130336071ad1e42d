/*
 * Sums the profile figures of the listed facilities in one pass and derives the averages and
 * ratios from those sums afterwards.
 */
#include "engine/analysis/competitor_info.h"

#include <algorithm>
#include "engine/base/numbers.h"

namespace tarvo {

Members SortedByName(const Model& model, Members facilities) {
  std::ranges::stable_sort(facilities, {}, [&](int fac) -> const QString& { return model.Facilities[fac].Name; });
  return facilities;
}

CompetitorSummary SummarizeCompetitors(const Model& model, const Members& facilities) {
  CompetitorSummary summary;
  auto& total = summary.total;
  for (const int fac : facilities) {
    const Facility& facility = model.Facilities[fac];
    total.totalArea += facility.TotalArea;
    total.salesArea += facility.SalesArea;
    total.yearlyScripts += facility.ObsVol;
    total.weeklyScripts += facility.ScriptCnt;
    total.weeklyValue += facility.ScriptCnt * facility.AvgScript;
  }

  // The count is the divisor, so an empty list gives averages of 0.
  const auto mean = [&](float sum) { return RatioOverPositive(sum, static_cast<float>(facilities.size())); };
  // The values are matched to the fields of Figures by position, so the two orders must agree.
  const auto& average = summary.average = {mean(total.totalArea), mean(total.salesArea), mean(total.yearlyScripts),
                                           mean(total.weeklyScripts), mean(total.weeklyValue)};
  // Weighted by scripts: 100 at 50 and 300 at 70 give 26000 / 400 = 65, not 60.
  if (total.weeklyScripts > 0) summary.averageScript = total.weeklyValue / total.weeklyScripts;
  summary.rxDistPercent = RatioOverPositive(total.weeklyValue, total.yearlyScripts) * 100.0;
  // The count cancels out, so this is also the ratio of the totals.
  summary.perTotalArea = RatioOverPositive(average.yearlyScripts, average.totalArea);
  summary.perSalesArea = RatioOverPositive(average.yearlyScripts, average.salesArea);
  return summary;
}

}  // namespace tarvo
