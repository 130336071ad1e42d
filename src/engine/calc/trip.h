// One trip from a sector to a facility: which barriers it meets, where it passes them and what that costs.
#pragma once

#include <span>
#include <vector>

#include "engine/calc/barrier_fan.h"
#include "engine/calc/geography.h"
#include "engine/calc/routing_plane.h"

namespace tarvo {

struct Place {
  MapPoint map;
  PlanePoint plane;
};

// A barrier in the routing plane.
struct BarrierPlan {
  Segment line;
  Segment mapLine;  // The same in model coordinates.
  PlanePoint sidePoint;
  float weight1 = 0, weight2 = 0;
  std::vector<Place> crosspoints;
};

struct SisterBar {
  Segment line;
  float strength = 0;  // The partner's.
};

struct Destination {
  Place place;
  std::vector<SisterBar> sisterBars;
};

struct Path {
  float distance = 0;                // The legs plus the sister penalties.
  std::vector<MapPoint> PathPoints;  // The sector first, the facility last.
  std::vector<float> PathLegs;       // The weighted length from each point to the next.
};

// The trips that end at one destination.
class Trips {
 public:
  // `fan` has the destination as its hub and numbers the barriers as `barriers` does.
  Trips(const Destination& destination, std::span<const BarrierPlan> barriers, BarrierFan fan);

  float DistanceFrom(PlanePoint start);
  Path PathFrom(const Place& start, bool inLatLong);

 private:
  struct Encounter {
    int barrier = 0;
    Crossing crossing;
    float squaredDistance = 0;
  };

  // Where the route passes a barrier.
  struct Turn {
    const BarrierPlan& barrier;
    Crossing crossing;
    const Place* crosspoint;  // Null when the barrier has none.
    double leg;               // Weighted.
    bool moves;
  };

  struct Length {
    double total = 0, lastLeg = 0;
  };

  Length Walk(PlanePoint start, auto onTurn);
  std::optional<Encounter> NextBarrier(PlanePoint position) const;
  double SisterPenalty(PlanePoint start) const;

  const Destination& destination_;
  std::span<const BarrierPlan> barriers_;
  BarrierFan fan_;
  std::vector<float> factors_;  // Of the leg that follows each barrier.
  std::vector<int> passed_;     // A trip passes no barrier twice.
};

}  // namespace tarvo
