/*
 * Converts the barriers, facilities and sectors to plane coordinates once, in the constructor, and
 * answers distance queries from those copies. Each query hands a destination, the barrier plans
 * and a fan of barriers to a Trips object, which measures the trips. A query for one pair makes
 * its fan from the barrier count alone, while a query for all sectors builds one around the
 * destination and uses it for each of them. Tables are filled in the model's order, so a facility
 * or sector has the same index here as there.
 */
#include "engine/calc/router.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/calc/sister_bars.h"
#include "engine/model/sister_pairs.h"

namespace tarvo {
namespace {

// The bars are built only up to the first pair that names an unknown facility.
std::set<MapKey> FacilitiesWithBars(const Model& model) {
  std::set<MapKey> keys;
  for (const int pair : OneTo(FirstBrokenPair(model).value_or(model.SisterPairs.size())))
    keys.insert({model.SisterPairs[pair].Fac1, model.SisterPairs[pair].Fac2});
  return keys;
}

}  // namespace

// The plane must be initialized before the diagonal, which is converted with it; the order of the
// members in the class sees to that.
Router::Router(const Model& model, const Extent& extent)
    : plane_(model.ModelHdr, extent),
      diagonal_{plane_({extent.MinX, extent.MinY}), plane_({extent.MaxX, extent.MaxY})} {
  for (const Barrier& barrier : model.Barriers) barriers_.push_back(PlanOf(barrier));
  for (const Facility& facility : model.Facilities) facilities_.Append({PlaceAt(LocationOf(facility))});
  for (const Sector& sector : model.Sectors) sectors_.Append(PlaceAt(LocationOf(sector)));
  // This comes last because it adds to entries that facilities_ must already hold.
  AddSisterBars(model);
}

BarrierPlan Router::PlanOf(const Barrier& barrier) const {
  // Barrier points are rounded to singles, unlike the places of facilities and sectors and the
  // ends of sister bars, which stay doubles.
  const auto inSingles = [this](float x, float y) {
    const PlanePoint point = plane_({x, y});
    return PlanePoint{static_cast<float>(point.x), static_cast<float>(point.y)};
  };
  BarrierPlan plan{.line = {inSingles(barrier.Lon1, barrier.Lat1), inSingles(barrier.Lon2, barrier.Lat2)},
                   .mapLine = {{barrier.Lon1, barrier.Lat1}, {barrier.Lon2, barrier.Lat2}},
                   .sidePoint = inSingles(barrier.SideLon, barrier.SideLat),
                   .weight1 = barrier.Weight1,
                   .weight2 = barrier.Weight2};
  // Crosspoints are numbered from 1, and each is kept both in map coordinates and in the plane.
  for (const int point : OneTo(barrier.NumXpts)) {
    const float x = barrier.XptLon[point], y = barrier.XptLat[point];
    plan.crosspoints.push_back({{x, y}, inSingles(x, y)});
  }
  return plan;
}

void Router::AddSisterBars(const Model& model) {
  const std::set<MapKey> withBars = FacilitiesWithBars(model);
  for (const int fac : model.Facilities.Indexes()) {
    const MapKey key = model.Facilities[fac].Key;
    // Closed facilities get no bars, so a facility must be open when the router is built to have
    // any.
    if (model.FacClosed(fac) || !withBars.contains(key)) continue;
    for (const SisterPair& pair : model.SisterPairs) {
      if (!IsBarActive(pair) || !IsInPair(pair, key)) continue;
      const Barrier& bar = pair.SisterBarrier;
      // Each of the two sisters gets the same line but the other one's strength: the pair's Fac1
      // carries Strength2, and Fac2 carries Strength1.
      facilities_[fac].sisterBars.push_back({{plane_({bar.Lon1, bar.Lat1}), plane_({bar.Lon2, bar.Lat2})},
                                             pair.Fac1 == key ? pair.Strength2 : pair.Strength1});
    }
  }
}

float Router::FacSecDist(int fac, int sec) const { return PathDist(fac, sec).distance; }

Path Router::PathDist(int fac, int sec) const {
  return Trips(facilities_[fac], barriers_, BarrierFan(std::ssize(barriers_)))
      .PathFrom(sectors_[sec], plane_.InLatLong());
}

void Router::DistancesTo(int fac, std::span<float> distances) const {
  // One distance is written per sector, so the span must have room for all of them.
  Q_ASSERT(std::ssize(distances) == sectors_.size());
  Trips trips = TripsTo(facilities_[fac]);
  std::ranges::transform(sectors_, distances.begin(),
                         [&](const Place& sector) { return trips.DistanceFrom(sector.plane); });
}

void Router::DistancesTo(MapPoint site, std::span<float> distances, std::span<const float> limits) const {
  Q_ASSERT(std::ssize(distances) == sectors_.size());
  const Destination destination{PlaceAt(site)};
  Trips trips = TripsTo(destination);
  // No trip is shorter than the straight line at the lightest weight; the rest is room for rounding.
  const double shortest = 0.999 * trips.LeastFactor();
  for (const int sec : sectors_.Indexes()) {
    const PlanePoint start = sectors_[sec].plane;
    // With a least factor of 0.5, a sector 10 miles away has a trip of at least 4.995, so a limit
    // of 4 rules it out without routing. A factor of 0 gives no lower bound, and then all sectors
    // are routed.
    const bool beyond =
        !limits.empty() && shortest > 0 && shortest * Distance(start, destination.place.plane) > limits[sec - 1];
    distances[sec - 1] = beyond ? std::numeric_limits<float>::infinity() : trips.DistanceFrom(start);
  }
}

Trips Router::TripsTo(const Destination& destination) const {
  const PlanePoint hub = destination.place.plane;
  // No point of the extent is farther from the hub than this, even when the hub lies outside: go
  // to one corner first, then at most one diagonal on.
  const double reach = Distance(hub, diagonal_.from) + Distance(diagonal_.from, diagonal_.to);
  std::vector<LineSegment> lines;
  for (const BarrierPlan& barrier : barriers_) lines.push_back(barrier.line);
  return Trips(destination, barriers_, BarrierFan(hub, lines, reach));
}

}  // namespace tarvo
