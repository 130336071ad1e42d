/*
 * Splits a facility's volume over the sectors. VolumesBySector first sets the figures of the whole
 * facility, then puts each sector's takings into either listed or others, so that Total covers
 * every sector whatever the cutoff.
 */
#include "engine/analysis/sector_volumes.h"

#include "engine/analysis/site_distances.h"
#include "engine/base/numbers.h"
#include "engine/calc/store_volume.h"
#include "engine/calc/totals.h"

namespace tarvo {

std::optional<double> SectorVolumes::PercentOfSales(const Line& line) const {
  // The percentage is of the whole store's volume, which includes sales from outside the market:
  // takings of 50 in a store of 200 give 25.
  if (storeVolume <= 1) return {};
  return line.takings.volume / storeVolume * 100;
}

SectorVolumes VolumesBySector(const Model& model, int fac, float cutoff) {
  const double volume = model.FacVolume[fac];
  SectorVolumes volumes{.fac = fac,
                        .cutoff = cutoff,
                        .tradeAreaVolume = volume,
                        .marketShare = Ratio(volume * 100, CalcMktTotals(model).MktPotential),
                        .storeVolume = StoreVolume(model.Facilities[fac], volume)};

  const Table<float> distances = TravelDistances(model, fac);
  for (const int sec : model.Sectors.Indexes()) {
    const Sector& sector = model.Sectors[sec];
    const float share = model.ShareMatrix(fac, sec);
    const Takings takings = TakingsOf(model, fac, sec);
    // A share equal to the cutoff is listed. A sector below it gets no line, but its takings are
    // kept in others.
    if (share >= cutoff) {
      volumes.lines.push_back({sector.Key, share, sector.FloatPct, distances[sec], takings});
      volumes.listed += takings;
    } else {
      volumes.others += takings;
    }
  }
  return volumes;
}

}  // namespace tarvo
