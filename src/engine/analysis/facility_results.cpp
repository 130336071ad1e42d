/*
 * Derives each facility's volume, differences and shares from the volumes that the market
 * calculation left in the model. The totals are formed in a first pass, because each share needs
 * its whole before the second pass can fill the records. Whether the model is in tactics decides
 * how the volume is found and which volumes the script share compares.
 */
#include "engine/analysis/facility_results.h"

#include "engine/calc/store_volume.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

float CalculatedVolume(const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  const double tradeArea = model.FacVolume[fac];
  if (model.InTactics()) return static_cast<float>(StoreVolume(facility, tradeArea));
  // Scales the trade area's part up to the whole store: 800 at a draw of 80 percent gives 1,000.
  return facility.Draw > 0 ? static_cast<float>(tradeArea / facility.Draw * 100) : 0;
}

std::optional<float> Percent(double part, double whole) {
  return whole > 0 ? std::optional(static_cast<float>(part / whole * 100)) : std::nullopt;
}

}  // namespace

Table<FacilityResult> FacilityResults(const Model& model) {
  // The loops below index the volumes by facility, so the two counts have to agree.
  if (model.FacVolume.size() != model.NumFac()) return {};
  const MarketTotals totals = CalcMktTotals(model);
  float calculatedTotal = 0;
  for (const int fac : model.Facilities.Indexes()) calculatedTotal += CalculatedVolume(model, fac);

  Table<FacilityResult> results(model.NumFac());
  for (const int fac : model.Facilities.Indexes()) {
    const Facility& facility = model.Facilities[fac];
    const float volume = CalculatedVolume(model, fac);
    FacilityResult& result = results[fac];
    result.volume = volume;
    result.tradeAreaDifference = static_cast<float>(model.FacVolume[fac] - ObservedTradeAreaVolume(facility));
    // A closed facility keeps its volume and difference but gets no ratio or share.
    if (facility.Closed) continue;
    if (model.FacSize(fac) > 0) result.volumePerSize = volume / model.FacSize(fac);
    result.marketShare = Percent(model.FacVolume[fac], totals.MktPotential);
    result.scriptShare =
        model.InTactics() ? Percent(volume, calculatedTotal) : Percent(facility.ObsVol, totals.MktObsVolume);
  }
  return results;
}

}  // namespace tarvo
