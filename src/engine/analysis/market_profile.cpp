/*
 * Gathers a market's totals, population profile, per-capita extremes and record facilities into
 * one struct, whose quotients are worked out on demand. ProfileMarket sets the totals and starting
 * values first, then AddFacility takes the facilities in record order and updates the summed size
 * and the records. Where WithProfileSizes is wanted, it has to be applied to the model before
 * profiling, since the sizes are read there.
 */
#include "engine/analysis/market_profile.h"

#include "engine/analysis/selections.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

// The search for the lowest needs a high start: from 0, no volume per size could fall below it.
constexpr float kLowSalesPerAreaLimit = 1000;

Members SectorsAtExtreme(const Model& model, auto beats) {
  Members sectors;
  for (const int sec : model.Sectors.Indexes()) {
    const float value = model.Sectors[sec].PCE;
    // A better value starts the list afresh and an equal one joins it. Values 5, 8, 8 under
    // std::greater give {1}, then {2}, then {2, 3}.
    if (sectors.empty() || beats(value, model.Sectors[sectors.front()].PCE)) {
      sectors = {sec};
    } else if (value == model.Sectors[sectors.front()].PCE) {
      sectors.push_back(sec);
    }
  }
  return sectors;
}

void AddFacility(MarketProfile& profile, const Model& model, int fac) {
  const float volume = model.Facilities[fac].ObsVol;
  const float size = model.FacSize(fac);
  if (volume > profile.highestVolume.value) profile.highestVolume = {fac, volume};
  // Without a size a facility can still hold the volume record, but it stays out of the summed
  // size and the per-area records.
  if (size <= 0) return;

  const float perArea = volume / size;
  profile.size += size;
  if (size > profile.largest.value) profile.largest = {fac, size};
  if (perArea > profile.highSalesPerArea.value) profile.highSalesPerArea = {fac, perArea};
  if (perArea < profile.lowSalesPerArea.value) profile.lowSalesPerArea = {fac, perArea};
}

}  // namespace

double MarketProfile::FacilityShare() const { return Ratio(totals.MktVolume, totals.MktPotential); }
double MarketProfile::FloatShare() const { return Ratio(totals.MktFloat, totals.MktPotential); }
double MarketProfile::LeakageShare() const { return Ratio(Leakage(), totals.MktPotential); }

double MarketProfile::AverageSize() const { return Ratio(size, facilities); }
double MarketProfile::AverageSales() const { return Ratio(totals.MktObsVolume, facilities); }
double MarketProfile::SalesPerArea() const { return Ratio(totals.MktObsVolume, size); }
double MarketProfile::AreaPerCapita() const { return Ratio(size, totals.MktCurPop); }
double MarketProfile::PersonsPerArea() const { return Ratio(totals.MktCurPop, size); }
double MarketProfile::PersonsPerFacility() const { return Ratio(totals.MktCurPop, facilities); }

MarketProfile ProfileMarket(const Model& model) {
  MarketProfile profile{.totals = CalcMktTotals(model),
                        .people = ProfileOf(model, AllSectors(model)),
                        .perCapita = {SectorsAtExtreme(model, std::greater()), SectorsAtExtreme(model, std::less())},
                        .facilities = model.NumFac(),
                        .lowSalesPerArea = {.value = kLowSalesPerAreaLimit}};
  for (const int fac : model.Facilities.Indexes()) AddFacility(profile, model, fac);
  return profile;
}

Model WithProfileSizes(Model model, const SystemSettings& settings) {
  // The model is a copy, so the caller's size basis stays as it was.
  if (settings.ClientOption != 0) model.ModelHdr.SizeKey = SizeBasis::TotalArea;
  return model;
}

}  // namespace tarvo
