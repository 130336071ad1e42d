/*
 * Pairs the base and market figures of five totals. Population and potential are filled at once,
 * base float and both volumes are summed in loops, and the float percentages come last because
 * they divide the finished float by the finished potential.
 */
#include "engine/analysis/totals_change.h"

#include "engine/analysis/potential.h"
#include "engine/base/numbers.h"
#include "engine/calc/totals.h"

namespace tarvo {

// A rise from 200 to 250 gives 5,000 / 200 = 25. For the float percentages this is a relative
// change too: from 10 to 12 percent is 20.
double TotalsChange::Pair::PercentChange() const { return Ratio((market - base) * 100, base); }

TotalsChange CompareTotals(const Model& model) {
  const MarketTotals now = CalcMktTotals(model);
  TotalsChange totals{.population = {now.MktBasePop, static_cast<double>(now.MktCurPop)},
                      .potential = {BasePotential(model), now.MktPotential},
                      .floatAmount = {.market = now.MktFloat}};
  // BaseFloat is a percentage: a base potential of 2,000 at 15 adds 300.
  for (const Sector& sector : model.Sectors) totals.floatAmount.base += BasePotential(sector) * sector.BaseFloat / 100;
  for (const int fac : model.Facilities.Indexes()) {
    totals.volume.base += ObservedTradeAreaVolume(model.Facilities[fac]);
    totals.volume.market += model.FacVolume[fac];
  }
  totals.floatPercent = {PercentOfPotential(totals.floatAmount.base, totals.potential.base),
                         PercentOfPotential(totals.floatAmount.market, totals.potential.market)};
  return totals;
}

}  // namespace tarvo
