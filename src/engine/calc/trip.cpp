/*
 * Prices a trip as a chain of legs. Walk asks NextTurn for the nearest barrier not yet passed,
 * moves to the point where it is passed and repeats until nothing lies ahead; DistanceFrom and
 * PathFrom differ only in what they do at each turn. From a shared stop the turns come out of a
 * list cached there, while elsewhere they are searched for through the fan. The trip counter, the
 * passing marks and the stops are changed by each walk.
 */
#include "engine/calc/trip.h"

#include <algorithm>
#include <limits>

namespace tarvo {
namespace {

constexpr float kLeastWeight = 0.001f;
constexpr double kLeastMove = 0.0001;
constexpr float kParallelBandInDegrees = 0.00001f;

// A destination exactly on the line gives side 0, which matches neither side and so takes weight2.
float FactorBeyond(const BarrierPlan& barrier, PlanePoint destination) {
  if (barrier.weight1 <= kLeastWeight) return 1;
  const double side = SideOf(barrier.line, destination);
  const double side1 = SideOf(barrier.line, barrier.sidePoint);
  return (side > 0 && side1 > 0) || (side < 0 && side1 < 0) ? barrier.weight1 : barrier.weight2;
}

// The result points into barrier.crosspoints, which PlanTurn needs to work out its index. Of
// equally short detours the first listed wins.
const Place* BestCrosspoint(const BarrierPlan& barrier, const LineSegment& trip) {
  const Place* best = nullptr;
  double shortest = std::numeric_limits<double>::max();
  for (const Place& crosspoint : barrier.crosspoints) {
    const double length = Distance(crosspoint.plane, trip.from) + Distance(crosspoint.plane, trip.to);
    if (length < shortest) {
      shortest = length;
      best = &crosspoint;
    }
  }
  return best;
}

// The plane is not quite the map, so the crossing is found anew for it to lie on the lines as they are drawn.
MapPoint CrossingInDegrees(MapPoint from, MapPoint to, const BarrierPlan& barrier, PlanePoint inPlane) {
  const auto onMap = Cross({{from.x, from.y}, {to.x, to.y}}, barrier.mapLine, kParallelBandInDegrees);
  const double along = Distance(barrier.line.from, inPlane) / Distance(barrier.line.from, barrier.line.to);
  // Without a crossing on the map, the same fraction of the barrier is used: 3 along a plane line
  // of length 12 gives At(0.25).
  const auto [x, y] = onMap.value_or(barrier.mapLine.At(along));
  return {x, y};
}

}  // namespace

Trips::Trips(const Destination& destination, std::span<const BarrierPlan> barriers, BarrierFan fan)
    : destination_(destination), barriers_(barriers), fan_(std::move(fan)) {
  for (const BarrierPlan& barrier : barriers) {
    // Stops lie in barrier order, so barriers with 2, 0 and 3 crosspoints get firstStop 0, 2 and
    // 2.
    states_.push_back({FactorBeyond(barrier, destination.place.plane), static_cast<int>(stops_.size())});
    for (const Place& crosspoint : barrier.crosspoints) stops_.push_back({crosspoint.plane});
  }
}

float Trips::LeastFactor() const {
  float least = 1;
  for (const BarrierState& state : states_) least = std::min(least, state.factor);
  return least;
}

inline double Trips::SisterPenalty(PlanePoint start) const {
  double penalty = 0;
  for (const SisterBar& bar : destination_.sisterBars) {
    const auto crossing = Cross({start, destination_.place.plane}, bar.line);
    if (!crossing) continue;
    const double toNearerEnd = std::min(Distance(bar.line.from, start), Distance(bar.line.to, start));
    // The penalty so far lengthens the way to the next bar, so the order of the bars counts. With
    // strengths of 0.5, crossings at 10 and 20 and distant ends, it grows to 5, then by 0.5 * 25
    // to 17.5.
    penalty += bar.strength * std::min(toNearerEnd, penalty + Distance(*crossing, start));
  }
  return penalty;
}

inline Trips::Encounter Trips::Meet(PlanePoint position, int barrier) const {
  const auto crossing = Cross({position, destination_.place.plane}, barriers_[barrier].line);
  if (!crossing) return {};
  return {barrier, static_cast<float>(SquaredDistance(*crossing, position))};
}

inline void Trips::PlanTurn(Turn& turn, PlanePoint position, Encounter encounter) {
  const BarrierPlan& barrier = barriers_[encounter.barrier];
  const LineSegment trip{position, destination_.place.plane};
  turn.encounter = encounter;
  turn.crosspoint = BestCrosspoint(barrier, trip);
  if (turn.crosspoint) {
    turn.stop = &stops_[states_[encounter.barrier].firstStop + (turn.crosspoint - barrier.crosspoints.data())];
    turn.point = turn.crosspoint->plane;
    turn.step = Distance(turn.point, position);
  } else {
    turn.stop = nullptr;
    // Dereferenced unchecked: the encounter must come from Meet with this same position, which has
    // found the crossing.
    turn.point = *Cross(trip, barrier.line);
    turn.step = std::sqrt(double{encounter.squaredDistance});
  }
}

std::vector<Trips::Turn> Trips::TurnsAhead(PlanePoint position) {
  std::vector<Turn> turns;
  for (const auto& candidate : fan_.Towards(position)) {
    const Encounter encounter = Meet(position, candidate.barrier);
    if (!encounter.Happens()) continue;
    Turn& turn = turns.emplace_back();
    PlanTurn(turn, position, encounter);
    // From a fixed position this crossing is fixed too, so it can be a shared stop. The deque
    // keeps earlier stops where they are as it grows, so pointers to them hold.
    if (!turn.stop) turn.stop = &stops_.emplace_back(turn.point);
  }
  std::ranges::sort(turns, &Encounter::Precedes, &Turn::encounter);
  return turns;
}

inline const Trips::Turn* Trips::NextTurn(Stop& stop) {
  if (!stop.ahead) stop.ahead = TurnsAhead(stop.point);
  for (const Turn& turn : *stop.ahead) {
    // The cached list includes barriers that this trip has passed, since it serves other trips as
    // well.
    if (!IsPassed(turn.encounter.barrier)) return &turn;
  }
  return nullptr;
}

inline const Trips::Turn* Trips::NextTurn(PlanePoint position) {
  Encounter nearest;
  const double remaining = Distance(position, destination_.place.plane);
  for (const auto& candidate : fan_.Towards(position)) {
    if (candidate.nearest > remaining || IsPassed(candidate.barrier)) continue;
    const double leastStep = std::max(remaining - candidate.farthest, 0.0);
    // With 50 remaining and a farthest of 30, a crossing is at least 20 away, so a nearest of 300
    // squared ends the search. This relies on candidates coming with the largest farthest first.
    if (leastStep * leastStep > nearest.squaredDistance) break;
    const Encounter encounter = Meet(position, candidate.barrier);
    if (encounter.Precedes(nearest)) nearest = encounter;
  }
  if (!nearest.Happens()) return nullptr;
  PlanTurn(ownTurn_, position, nearest);
  return &ownTurn_;
}

// Meets the barriers nearest first. Each leg counts with the factor of the barrier just passed.
Trips::Length Trips::Walk(PlanePoint start, auto onTurn) {
  // A new number makes every barrier unpassed at once, with no marks to reset.
  ++trip_;
  PlanePoint position = start;
  Stop* stop = nullptr;
  double length = SisterPenalty(start);
  double factor = 1;
  while (const Turn* turn = stop ? NextTurn(*stop) : NextTurn(position)) {
    BarrierState& state = states_[turn->encounter.barrier];
    state.lastTripPassing = trip_;
    const double leg = turn->step * factor;
    onTurn(*turn, leg);
    length += leg;
    // The barrier is already marked, so the loop still advances, but position, stop and factor
    // stay as they were.
    if (turn->step <= kLeastMove) continue;
    position = turn->point;
    stop = turn->stop;
    factor = state.factor;
  }
  const double lastLeg = factor * Distance(destination_.place.plane, position);
  return {lastLeg + length, lastLeg};
}

float Trips::DistanceFrom(PlanePoint start) {
  return Walk(start, [](const Turn&, double) {}).total;
}

Path Trips::PathFrom(const Place& start, bool inLatLong) {
  Path path{.PathPoints = {start.map}};
  MapPoint position = start.map;
  const Length length = Walk(start.plane, [&](const Turn& turn, double leg) {
    MapPoint point{turn.point.x, turn.point.y};
    if (turn.crosspoint) {
      point = turn.crosspoint->map;
    } else if (inLatLong) {
      point = CrossingInDegrees(position, destination_.place.map, barriers_[turn.encounter.barrier], turn.point);
    }
    path.PathPoints.push_back(point);
    path.PathLegs.push_back(leg);
    // Keeps the same rule as Walk, so that the map position stays in step with the plane one.
    if (turn.step > kLeastMove) position = point;
  });
  path.PathPoints.push_back(destination_.place.map);
  path.PathLegs.push_back(length.lastLeg);
  path.distance = length.total;
  return path;
}

}  // namespace tarvo
