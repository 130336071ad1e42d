/*
 * Makes one line for each facility in the order given, and totals and averages over the same list.
 */
#include "engine/analysis/stores_in_operation.h"

#include "engine/base/numbers.h"
#include "engine/calc/pulls.h"
#include "engine/calc/store_volume.h"

namespace tarvo {

StoresInOperation SummarizeStores(const Model& model, const Members& facilities) {
  StoresInOperation stores;
  StoresInOperation::Figures& total = stores.total;
  for (const int fac : facilities) {
    const Facility& facility = model.Facilities[fac];
    const float size = model.FacSize(facility);
    stores.lines.push_back({.fac = fac,
                            .size = size,
                            .scriptsPerArea = PerUnitOfSize(facility.ObsVol, size),
                            .radius = EffectiveRadius(model.ModelHdr, facility.Radius)});
    total.scripts += facility.ObsVol;
    total.size += size;
    total.image += facility.Image;
  }
  const auto count = static_cast<double>(facilities.size());
  stores.average = {Ratio(total.scripts, count), Ratio(total.size, count), Ratio(total.image, count)};
  // Total over total, not the mean of the lines: volumes of 100 and 100 on sizes of 10 and 40 give
  // 200 / 50 = 4, where the mean of 10 and 2.5 would be 6.25.
  stores.scriptsPerArea = RatioOverPositive(total.scripts, total.size);
  return stores;
}

}  // namespace tarvo
