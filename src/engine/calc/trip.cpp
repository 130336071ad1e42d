#include "engine/calc/trip.h"

#include <algorithm>
#include <limits>

namespace tarvo {
namespace {

constexpr float kFarthestCrossingSquared = 100000;
constexpr float kLeastWeight = 0.001f;
constexpr double kLeastMove = 0.0001;
constexpr float kParallelBandInDegrees = 0.00001f;

float FactorBeyond(const BarrierPlan& barrier, PlanePoint destination) {
  if (barrier.weight1 <= kLeastWeight) return 1;
  const double side = SideOf(barrier.line, destination);
  const double side1 = SideOf(barrier.line, barrier.sidePoint);
  return (side > 0 && side1 > 0) || (side < 0 && side1 < 0) ? barrier.weight1 : barrier.weight2;
}

const Place* BestCrosspoint(const BarrierPlan& barrier, const Segment& trip) {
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
MapPoint CrossingInDegrees(MapPoint from, MapPoint to, const BarrierPlan& barrier, const Crossing& inPlane) {
  const auto onMap = Cross({{from.x, from.y}, {to.x, to.y}}, barrier.mapLine, kParallelBandInDegrees);
  const auto [x, y] = onMap ? onMap->point : barrier.mapLine.At(inPlane.alongBar);
  return {x, y};
}

}  // namespace

Trips::Trips(const Destination& destination, std::span<const BarrierPlan> barriers, BarrierFan fan)
    : destination_(destination), barriers_(barriers), fan_(std::move(fan)) {
  for (const BarrierPlan& barrier : barriers) factors_.push_back(FactorBeyond(barrier, destination.place.plane));
}

inline double Trips::SisterPenalty(PlanePoint start) const {
  double penalty = 0;
  for (const SisterBar& bar : destination_.sisterBars) {
    const auto crossing = Cross({start, destination_.place.plane}, bar.line);
    if (!crossing) continue;
    const double toNearerEnd = std::min(Distance(bar.line.from, start), Distance(bar.line.to, start));
    penalty += bar.strength * std::min(toNearerEnd, penalty + Distance(crossing->point, start));
  }
  return penalty;
}

inline std::optional<Trips::Encounter> Trips::NextBarrier(PlanePoint position) const {
  std::optional<Encounter> nearest;
  float limit = kFarthestCrossingSquared;
  for (const int barrier : fan_.Towards(position)) {
    if (std::ranges::count(passed_, barrier) > 0) continue;
    const auto crossing = Cross({position, destination_.place.plane}, barriers_[barrier].line);
    if (!crossing) continue;
    const float squaredDistance = SquaredDistance(crossing->point, position);
    if (squaredDistance < limit) {
      limit = squaredDistance;
      nearest = {barrier, *crossing, squaredDistance};
    }
  }
  return nearest;
}

// Meets the barriers nearest first. Each leg counts with the factor of the barrier just passed.
Trips::Length Trips::Walk(PlanePoint start, auto onTurn) {
  const PlanePoint end = destination_.place.plane;
  PlanePoint position = start;
  double length = SisterPenalty(start);
  double factor = 1;
  passed_.clear();
  while (const auto next = NextBarrier(position)) {
    passed_.push_back(next->barrier);
    const BarrierPlan& barrier = barriers_[next->barrier];
    const Place* crosspoint = BestCrosspoint(barrier, {position, end});
    const double step = crosspoint ? Distance(crosspoint->plane, position) : std::sqrt(double{next->squaredDistance});
    const Turn turn{barrier, next->crossing, crosspoint, step * factor, step > kLeastMove};
    onTurn(turn);
    length += turn.leg;
    if (!turn.moves) continue;
    position = crosspoint ? crosspoint->plane : next->crossing.point;
    factor = factors_[next->barrier];
  }
  const double lastLeg = factor * Distance(end, position);
  return {lastLeg + length, lastLeg};
}

float Trips::DistanceFrom(PlanePoint start) {
  return Walk(start, [](const Turn&) {}).total;
}

Path Trips::PathFrom(const Place& start, bool inLatLong) {
  Path path{.PathPoints = {start.map}};
  MapPoint position = start.map;
  const Length length = Walk(start.plane, [&](const Turn& turn) {
    MapPoint point{turn.crossing.point.x, turn.crossing.point.y};
    if (turn.crosspoint) {
      point = turn.crosspoint->map;
    } else if (inLatLong) {
      point = CrossingInDegrees(position, destination_.place.map, turn.barrier, turn.crossing);
    }
    path.PathPoints.push_back(point);
    path.PathLegs.push_back(turn.leg);
    if (turn.moves) position = point;
  });
  path.PathPoints.push_back(destination_.place.map);
  path.PathLegs.push_back(length.lastLeg);
  path.distance = length.total;
  return path;
}

}  // namespace tarvo
