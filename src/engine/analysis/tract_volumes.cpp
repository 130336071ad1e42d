/*
 * Breaks a facility's takings down by the tracts that GroupByTract gives, adding each line to the
 * total as it is made. VolumesByTract sets the mean travel distance beside them; ForecastByTract
 * sets the tract's people, income and direction beside them and then derives the whole store's
 * sales from the finished total.
 */
#include "engine/analysis/tract_volumes.h"

#include "engine/analysis/selections.h"
#include "engine/analysis/site_distances.h"
#include "engine/analysis/tracts.h"
#include "engine/calc/store_volume.h"

namespace tarvo {
namespace {

// A plain mean in which each sector counts once, whatever its population. It divides by the number
// of sectors, so the list must not be empty; GroupByTract makes a tract only when a sector falls
// into it.
double MeanOver(const Members& sectors, auto figure) {
  return SumOver(sectors, figure) / static_cast<double>(sectors.size());
}

// Longitude and latitude are averaged separately: sectors at latitudes 40.0 and 40.2 centre on
// 40.1.
MapPoint CentreOf(const Model& model, const Members& sectors) {
  return {MeanOver(sectors, [&](int sec) { return model.Sectors[sec].Lon; }),
          MeanOver(sectors, [&](int sec) { return model.Sectors[sec].Lat; })};
}

TractForecast::Line ForecastOf(const Model& model, int fac, const CensusTract& tract) {
  const AreaProfile people = ProfileOf(model, tract.Sectors);
  return {.tract = tract.Number,
          .takings = TakingsOf(model, fac, tract.Sectors),
          .bearing = CompassDir(model.ModelHdr, LocationOf(model.Facilities[fac]), CentreOf(model, tract.Sectors)),
          .percentBlack = people.shares.black,
          .percentWhite = people.shares.white,
          .income = IncomeByCurPop(model, tract.Sectors)};
}

}  // namespace

TractVolumes VolumesByTract(const Model& model, int fac) {
  // Fetched once for the facility and then indexed by sector number in every tract.
  const Table<float> distances = TravelDistances(model, fac);
  TractVolumes volumes{.fac = fac};
  for (const CensusTract& tract : GroupByTract(model)) {
    // Not weighted by volume: sectors at distances 2 and 6 give 4, even if nearly all the volume
    // comes from the nearer one.
    const double meanDistance = MeanOver(tract.Sectors, [&](int sec) { return distances[sec]; });
    volumes.lines.push_back({tract.Number, TakingsOf(model, fac, tract.Sectors), static_cast<float>(meanDistance)});
    volumes.total += volumes.lines.back().takings;
  }
  return volumes;
}

TractForecast ForecastByTract(const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  TractForecast forecast{.fac = fac, .percentBeyond = PercentBeyond(facility)};
  for (const CensusTract& tract : GroupByTract(model)) {
    forecast.lines.push_back(ForecastOf(model, fac, tract));
    forecast.total += forecast.lines.back().takings;
  }
  // Has to follow the loop, since only then does the total hold the volume of every tract.
  forecast.storeVolume = StoreVolume(facility, forecast.total.volume);
  return forecast;
}

}  // namespace tarvo
