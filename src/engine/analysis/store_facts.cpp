/*
 * Derives a store's figures from its record and the calculated model, and prepares its ratings and
 * city line for display. The three functions are independent of each other and only read what they
 * are given.
 */
#include "engine/analysis/store_facts.h"

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/calc/totals.h"

namespace tarvo {

Table<StoreFacts> FactsOfStores(const Model& model) {
  // The potential is the same for every store, so it is worked out once, ahead of the loop.
  const double potential = CalcMktTotals(model).MktPotential;
  Table<StoreFacts> facts;
  for (const int fac : model.Facilities.Indexes()) {
    const Facility& facility = model.Facilities[fac];
    const float totalScript = facility.ScriptCnt * facility.AvgScript;
    // One row per facility in index order, so that a facility's index also finds its facts. A
    // ScriptCnt of 300 and an AvgScript of 50 make 15000, which is 0.25 of an observed volume of
    // 60000.
    facts.Append({.perSize = static_cast<float>(Ratio(facility.ObsVol, model.FacSize(facility))),
                  .perTotalArea = Ratio(facility.ObsVol, facility.TotalArea),
                  .perSalesArea = Ratio(facility.ObsVol, facility.SalesArea),
                  .marketShare = Ratio(model.FacVolume[fac], potential),
                  .totalScript = totalScript,
                  .rxDistribution = RatioOverPositive(totalScript, facility.ObsVol)});
  }
  return facts;
}

std::array<Rating, 11> RatingsOf(const Facility& facility) {
  return {{{"Operations", facility.Operation},
           {"External Conditions", facility.ExtCond},
           {"Internal Conditions", static_cast<float>(facility.IntCond)},
           {"OTC Drugs", facility.OTC},
           {"Health & Beauty Care", facility.HBC},
           {"Cosmetics", facility.Cosmetics},
           {"General Merchandise", facility.GenMerch},
           {"Pharmacy", facility.RxRating},
           {"Seasonal", static_cast<float>(facility.Seasonal)},
           {"Snack", static_cast<float>(facility.Snack)},
           {"Grocery", static_cast<float>(facility.Grocery)}}};
}

QString CityText(const Facility& facility) {
  const QString city = facility.Extra.City.trimmed();
  // A state without a city is not shown.
  return city.isEmpty() ? city : city + ", " + Padded(facility.Extra.State, 2);
}

}  // namespace tarvo
