/*
 * Runs one forecaster over the chosen facilities, keeps the sales of three years for each, and
 * turns the running sums into averages. CheckThreeYears belongs before ForecastThreeYears, which
 * asks for all three years without looking at how many the strategy covers.
 */
#include "engine/analysis/three_year_growth.h"

#include "engine/analysis/forecast.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {

std::expected<void, QString> CheckThreeYears(const ForecastStrategy& strategy, int forecast) {
  if (strategy.Years >= 3) return {};
  return std::unexpected("The forecast choice of " + ShortText(forecast) + " does not have a 3 year forecast");
}

ThreeYearGrowth ForecastThreeYears(const Model& model, const ForecastStrategy& strategy, const Members& facilities,
                                   Feedback& feedback) {
  Forecaster forecaster(model, strategy, feedback);
  ThreeYearGrowth growth;
  Slots<double, 3> totalSales;
  double totalSize = 0;
  double totalImage = 0;
  for (const int fac : facilities) {
    ThreeYearGrowth::Line& line = growth.lines.emplace_back(ThreeYearGrowth::Line{.fac = fac});
    for (const int year : line.years.Indexes()) {
      // Narrowed to float before it is divided and summed, so the totals add up the same figures
      // that the lines hold.
      const auto sales = static_cast<float>(forecaster.YearEnd(fac, year));
      line.years[year] = {sales, sales / SizeOrOne(model, fac)};
      totalSales[year] += sales;
    }
    // The lines always divide by SizeOrOne, but the total size uses it only under ScaleVolume and
    // otherwise adds FacSize itself.
    totalSize += strategy.CalcMeth == ForecastMethod::ScaleVolume ? SizeOrOne(model, fac) : model.FacSize(fac);
    // A report's figures, as the report rounds them.
    totalImage = RoundEven(totalImage + model.Facilities[fac].Image);
  }

  const auto count = static_cast<double>(facilities.size());
  for (const int year : totalSales.Indexes()) {
    // Sales of 100 and 300 on sizes of 10 and 50 give 400 / 60, about 6.67 per area, whereas the
    // mean of the two lines, 10 and 6, would be 8.
    growth.average[year] = {static_cast<float>(Ratio(totalSales[year], count)),
                            static_cast<float>(Ratio(totalSales[year], totalSize))};
  }
  growth.averageImage = ClampToInt32(Ratio(totalImage, count));
  return growth;
}

}  // namespace tarvo
