// The barriers as seen from one place, sorted by direction, so that a trip to that place tests only the few
// that lie its way. The fan may offer a barrier that the trip misses, but never hides one that it crosses.
#pragma once

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/calc/routing_plane.h"

namespace tarvo {

class BarrierFan {
 public:
  struct Candidate {
    int barrier = 0;  // From 0.
    // No crossing of it lies nearer to the hub, or farther away, than these.
    double nearest = 0, farthest = std::numeric_limits<double>::infinity();
  };

  // Offers all of `count` barriers in every direction: for a single trip, which would not repay the sorting.
  explicit BarrierFan(int count);

  // For trips no longer than `reach`.
  BarrierFan(PlanePoint hub, std::span<const LineSegment> barriers, double reach);

  // The farthest first, which is about the order in which a trip from `point` meets them.
  std::span<const Candidate> Towards(PlanePoint point) const { return slices_[SliceOf(point)]; }

 private:
  // Slices run counter-clockwise from the east, cut evenly along a diamond, which needs no trigonometry.
  int SliceOf(PlanePoint point) const {
    const double east = point.x - hub_.x, north = point.y - hub_.y;
    const double quarterTurns = 1 - east / (std::abs(east) + std::abs(north));
    const double slice = (2 + std::copysign(2 - quarterTurns, -north)) / 4 * sliceCount_;
    return slice < sliceCount_ ? static_cast<int>(slice) : 0;  // The hub itself has no direction.
  }
  void Add(const Candidate& candidate, const LineSegment& barrier, double reach);

  PlanePoint hub_;
  int sliceCount_;
  std::vector<std::vector<Candidate>> slices_;
};

}  // namespace tarvo
