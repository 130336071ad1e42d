// One trip from a sector to a facility: which barriers it meets, where it passes them and what that costs.
#pragma once

#include <deque>
#include <optional>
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
  LineSegment line;
  LineSegment mapLine;  // The same in model coordinates.
  PlanePoint sidePoint;
  float weight1 = 0, weight2 = 0;
  std::vector<Place> crosspoints;
};

struct SisterBar {
  LineSegment line;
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

// The trips that end at one destination. They funnel through the few crosspoints, so what lies ahead of each
// is worked out once and serves every trip that comes by.
class Trips {
 public:
  // `fan` has the destination as its hub and numbers the barriers as `barriers` does.
  Trips(const Destination& destination, std::span<const BarrierPlan> barriers, BarrierFan fan);

  float DistanceFrom(PlanePoint start);
  Path PathFrom(const Place& start, bool inLatLong);

  // The lightest weight that a leg can have: 1 unless a barrier shortens trips.
  float LeastFactor() const;

 private:
  static constexpr float kFarthestSquared = 100000;  // A crossing farther from the position does not count.

  struct Stop;

  // A barrier on the straight way from some position to the destination. It is kept small enough for a register,
  // since a large market makes tens of millions of them.
  struct Encounter {
    int barrier = 0;
    float squaredDistance = kFarthestSquared;

    bool Happens() const { return squaredDistance < kFarthestSquared; }

    // Of two equally near, the barrier listed first is met first.
    bool Precedes(const Encounter& other) const {
      return squaredDistance < other.squaredDistance ||
             (squaredDistance == other.squaredDistance && barrier < other.barrier);
    }
  };

  // How a trip gets past it.
  struct Turn {
    Encounter encounter;
    const Place* crosspoint = nullptr;  // Null when the barrier has none.
    PlanePoint point;
    double step = 0;       // From the position to the point.
    Stop* stop = nullptr;  // Null when no other trip comes by the point.
  };

  struct Stop {
    PlanePoint point;
    std::optional<std::vector<Turn>> ahead;  // Nearest first; filled in by the first trip that gets here.
  };

  struct BarrierState {
    float factor = 1;         // Of the leg that follows the barrier.
    int firstStop = 0;        // That of its first crosspoint.
    int lastTripPassing = 0;  // A trip passes no barrier twice.
  };

  struct Length {
    double total = 0, lastLeg = 0;
  };

  Length Walk(PlanePoint start, auto onTurn);
  const Turn* NextTurn(PlanePoint position);
  const Turn* NextTurn(Stop& stop);
  std::vector<Turn> TurnsAhead(PlanePoint position);
  Encounter Meet(PlanePoint position, int barrier) const;
  void PlanTurn(Turn& turn, PlanePoint position, Encounter encounter);
  bool IsPassed(int barrier) const { return states_[barrier].lastTripPassing == trip_; }
  double SisterPenalty(PlanePoint start) const;

  const Destination& destination_;
  std::span<const BarrierPlan> barriers_;
  BarrierFan fan_;
  std::vector<BarrierState> states_;
  std::deque<Stop> stops_;
  Turn ownTurn_;  // The latest that is this trip's alone.
  int trip_ = 0;
};

}  // namespace tarvo
