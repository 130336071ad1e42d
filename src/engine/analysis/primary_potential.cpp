/*
 * Gathers the market profile, the observed volume per size and the figures of the price
 * competitors, after refusing a market that lacks a divisor for them.
 */
#include "engine/analysis/primary_potential.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

PriceImpact PriceImpactOf(const Model& model, double potential) {
  PriceImpact impact;
  double volume = 0;
  for (const int fac : model.Facilities.Indexes()) {
    const Facility& facility = model.Facilities[fac];
    if (facility.Extra.FacType.compare("price", Qt::CaseInsensitive) != 0) continue;
    ++impact.count;
    // A draw of 80 percent on a size of 1,000 adds 800. The area is reduced like this because the
    // volume below is also the trade area's part alone.
    impact.area += facility.Draw / 100.0 * model.FacSize(facility);
    volume += model.FacVolume[fac];
  }
  // Relies on the caller to have ruled out a potential of 0.
  impact.share = volume / potential;
  impact.volumePerArea = RatioOverPositive(volume, impact.area);
  return impact;
}

}  // namespace

std::expected<PrimaryPotential, QString> PrimaryPotentialOf(const Model& model) {
  const MarketProfile market = ProfileMarket(model);
  double observed = 0;
  for (const Facility& facility : model.Facilities) observed += facility.ObsVol;

  if (market.size == 0 || observed == 0)
    return std::unexpected("The model must have facilities with size and observed volume for this report");
  if (market.totals.MktPotential == 0 || market.totals.MktCurPop == 0)
    return std::unexpected("The potential and the field date population must be greater than 0 for this report");
  return PrimaryPotential{market, observed / market.size, PriceImpactOf(model, market.totals.MktPotential)};
}

}  // namespace tarvo
