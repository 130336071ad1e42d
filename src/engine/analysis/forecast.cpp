/*
 * Forecasts sales by applying present pulls to a projected population and per-capita value. A
 * strategy that scales volumes multiplies present sales by the period's factor; the other methods
 * project the sectors to a month, sum the facility's part of each in FcstFacVolume and turn that
 * trade-area volume into store sales. Forecaster keeps references to the model and the feedback,
 * so both must outlive it, and its stored projections hold only while the model stays unchanged.
 */
#include "engine/analysis/forecast.h"

#include <algorithm>

#include "engine/calc/market.h"
#include "engine/calc/population.h"
#include "engine/calc/store_volume.h"

namespace tarvo {
namespace {

// Far above the market's kLeastPullSum, on purpose: a forecast passes over the sectors with a sum between the two,
// which the market still gives a volume, as forecasts have always done.
constexpr double kFaintestPullSum = 0.000001;

}  // namespace

float Projection::Potential() const {
  float potential = 0;
  for (const int sec : pops.Indexes()) potential += pops[sec] * pcs[sec];
  return potential;
}

float FcstFacVolume(const Model& model, float factor, const Projection& projection, int fac, ForecastMethod method,
                    const OverrideIndex& imageOverrides) {
  if (model.FacClosed(fac)) return 0;
  const bool scalesShare = method == ForecastMethod::ScaleShare;
  const MapKey key = model.Facilities[fac].Key;
  const auto pulls = model.PullMatrix.Row(fac);

  float volume = 0;
  for (const int sec : model.Sectors.Indexes()) {
    // The row counts from 0, the sector records from 1.
    const double pull = pulls[sec - 1];
    const double pullSum = model.SectorPullSum[sec];
    if (pull == 0 || pullSum <= kFaintestPullSum) continue;
    const double demand = Demand(projection.pops[sec], projection.pcs[sec], model.Sectors[sec].FloatPct);
    if (demand <= kLeastDemand) continue;

    // A scaled pull also grows inside the sector's sum; a scaled share takes nothing from anybody.
    const double gain = !scalesShare && imageOverrides.Has(key, sec) ? 1 : factor;
    // With a pull of 2 in a sum of 10 and a factor of 1.5, a scaled share takes 3/10 of the
    // demand, a scaled pull 3/11. An overridden image keeps its gain of 1, which leaves the sum as
    // it is.
    const double divisor = scalesShare ? pullSum : pullSum + (gain - 1) * pull;
    // The divisor falls to 0 when the facility holds the sector's whole pull and the factor is 0;
    // the sector then adds nothing.
    if (divisor > 0) volume += static_cast<float>(demand * gain * pull / divisor);
  }
  return volume;
}

Forecaster::Forecaster(const Model& model, const ForecastStrategy& strategy, Feedback& feedback)
    : model_(model), strategy_(strategy), feedback_(feedback), imageOverrides_(model.ImageOverrides, model.Sectors) {}

int Forecaster::Years() const { return std::clamp<int>(strategy_.Years, 1, kForecastYears); }

double Forecaster::Quarter(int fac, int quarter) {
  const float factor = strategy_.QtrFactor[quarter];
  if (ScalesVolume()) return factor * PresentSales(fac);
  // Quarter 4 ends at the market date and needs no projection. With the market at month 24,
  // quarter 1 ends at month 15 and quarter 3 at month 21.
  return quarter == 4 ? PresentSales(fac) : SalesAt(fac, factor, YearEndMonths(1) - 3 * (4 - quarter));
}

double Forecaster::YearAverage(int fac, int year) {
  const float factor = strategy_.AvgFactor[year];
  // The middle of the year stands for its average: with the market at month 24, year 2 ends at
  // month 36 and is projected to month 30.
  return ScalesVolume() ? factor * PresentSales(fac) : SalesAt(fac, factor, YearEndMonths(year) - 6);
}

double Forecaster::YearEnd(int fac, int year) {
  const float factor = strategy_.EndFactor[year];
  if (ScalesVolume()) return factor * PresentSales(fac);
  return year == 1 ? PresentSales(fac) : SalesAt(fac, factor, YearEndMonths(year));
}

Forecaster::SalesAndShare Forecaster::YearEndWithShare(int fac, int year) {
  const int months = YearEndMonths(year);
  const float volume = ScalesVolume() ? strategy_.AvgFactor[year] * model_.FacVolume[fac]
                                      : VolumeAt(fac, strategy_.EndFactor[year], months);
  SalesAndShare result{.sales = ScalesVolume() ? YearEnd(fac, year) : StoreSales(fac, volume)};
  if (const float potential = ProjectionAt(months).Potential(); potential > 0) result.share = volume / potential;
  return result;
}

int Forecaster::YearEndMonths(int year) const {
  // A negative market date counts as month 0.
  return std::max<int>(model_.ModelHdr.MarketMonths, 0) + 12 * (year - 1);
}

const Projection& Forecaster::ProjectionAt(int months) {
  months = std::max(months, 0);  // Nothing is projected back before the field date.
  // Looked up after the clamp, so that all earlier dates share the entry for month 0. The returned
  // reference survives later insertions, because a std::map does not move its elements.
  const auto [place, isNew] = projections_.try_emplace(months);
  if (isNew) place->second = {FindCurPop(model_, months, feedback_), InflatePCS(model_, months)};
  return place->second;
}

double Forecaster::StoreSales(int fac, float tradeAreaVolume) const {
  return model_.FacClosed(fac) ? 0 : StoreVolume(model_.Facilities[fac], tradeAreaVolume, VolumeGuard::SameAtNoDraw);
}

float Forecaster::VolumeAt(int fac, float factor, int months) {
  return FcstFacVolume(model_, factor, ProjectionAt(months), fac, strategy_.CalcMeth, imageOverrides_);
}

float SizeOrOne(const Model& model, int fac) {
  // With a divisor of 1, a facility without a size shows its plain sales as sales per size.
  const float size = model.FacSize(fac);
  return size == 0 ? 1 : size;
}

}  // namespace tarvo
