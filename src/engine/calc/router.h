// The length of a trip from a sector to a facility, around barriers and across sister bars.
//
// Distances are in miles, or in plane units with x, y coordinates: MapScale is not applied.
#pragma once

#include <span>
#include <vector>

#include "engine/calc/geography.h"
#include "engine/calc/routing_plane.h"
#include "engine/calc/trip.h"
#include "engine/model/model.h"

namespace tarvo {

// A snapshot of the model's locations, each converted once: it does not follow later edits.
// It takes the sister bars as they were last built.
class Router {
 public:
  explicit Router(const Model& model) : Router(model, MapExtent(model)) {}
  Router(const Model& model, const Extent& extent);

  // One trip, tested against every barrier: its length alone, or with its points and legs.
  float FacSecDist(int fac, int sec) const;
  Path PathDist(int fac, int sec) const;

  // From every sector, sector s at [s - 1]. Much faster than asking for each.
  void DistancesTo(int fac, std::span<float> distances) const;

  // The same for a place where no facility stands yet, and which so has no sisters. A sector whose trip is sure to
  // be longer than its entry in `limits` is not routed, and gets infinity.
  void DistancesTo(MapPoint site, std::span<float> distances, std::span<const float> limits = {}) const;

 private:
  Place PlaceAt(MapPoint point) const { return {point, plane_(point)}; }
  BarrierPlan PlanOf(const Barrier& barrier) const;
  void AddSisterBars(const Model& model);
  Trips TripsTo(const Destination& destination) const;

  RoutingPlane plane_;
  LineSegment diagonal_;  // Of the extent.
  std::vector<BarrierPlan> barriers_;
  Table<Destination> facilities_;
  Table<Place> sectors_;
};

}  // namespace tarvo
