/*
 * Measures from one site to the sectors, either directly or through the router, and lists the
 * other facilities with their bearings. Both distance tables are in sector record order and are
 * scaled by MapScale.
 */
#include "engine/analysis/site_distances.h"
#include "engine/calc/router.h"

namespace tarvo {

Table<double> DirectDistances(const Model& model, int site) {
  const MapPoint from = LocationOf(model.Facilities[site]);
  Table<double> distances;
  for (const Sector& sector : model.Sectors)
    distances.Append(StraightDist(model.ModelHdr, from, LocationOf(sector)) * model.ModelHdr.MapScale);
  return distances;
}

Table<float> TravelDistances(const Model& model, int site) {
  Table<float> distances(model.NumSec());
  // The router writes into the table's own elements, so the table must have its full length
  // beforehand. The scale is applied afterwards.
  Router(model).DistancesTo(site, {distances.begin(), distances.end()});
  for (float& distance : distances) distance *= model.ModelHdr.MapScale;
  return distances;
}

std::vector<Competitor> CompetitorsOf(const Model& model, int site, Rivals rivals) {
  const MapPoint from = LocationOf(model.Facilities[site]);
  std::vector<Competitor> competitors;
  for (const int fac : model.Facilities.Indexes()) {
    const Facility& facility = model.Facilities[fac];
    // The site itself is never its own competitor, even when it has an observed volume.
    if (fac != site && (rivals == Rivals::All || facility.ObsVol > 0))
      competitors.push_back({fac, CompassDir(model.ModelHdr, from, LocationOf(facility))});
  }
  return competitors;
}

}  // namespace tarvo
