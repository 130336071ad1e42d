#include "engine/calc/barrier_fan.h"

#include <algorithm>

#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr int kSlices = 256;

// Crossings are decided in singles, which displaces a point by about a ten-millionth of the trip's length.
// Seen from farther away than this share of that length, the displacement is well within one slice.
constexpr double kNearShare = 1e-4;

double DistanceTo(const LineSegment& line, PlanePoint point) {
  const auto [from, to] = line;
  const double along = (point.x - from.x) * (to.x - from.x) + (point.y - from.y) * (to.y - from.y);
  return Distance(line.At(std::clamp(Ratio(along, SquaredDistance(from, to)), 0.0, 1.0)), point);
}

}  // namespace

BarrierFan::BarrierFan(int count) : sliceCount_(1), slices_(1) {
  for (int number = 0; number < count; ++number) slices_[0].push_back({number});
}

BarrierFan::BarrierFan(PlanePoint hub, std::span<const LineSegment> barriers, double reach)
    : hub_(hub), sliceCount_(kSlices), slices_(kSlices) {
  const double margin = kNearShare * reach;
  std::vector<Candidate> candidates;
  for (int number = 0; const LineSegment& barrier : barriers) {
    const double fartherEnd = std::max(Distance(barrier.from, hub), Distance(barrier.to, hub));
    candidates.push_back({number++, DistanceTo(barrier, hub) - margin, fartherEnd + margin});
  }
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::farthest);
  for (const Candidate& candidate : candidates) Add(candidate, barriers[candidate.barrier], reach);
}

void BarrierFan::Add(const Candidate& candidate, const LineSegment& barrier, double reach) {
  const double side = SideOf(barrier, hub_);
  int first = 0;
  int count = sliceCount_;
  if (std::abs(side) > kNearShare * reach * Distance(barrier.from, barrier.to)) {
    first = SliceOf(barrier.from);
    int last = SliceOf(barrier.to);
    if (side > 0) std::swap(first, last);
    // One slice to spare at either end.
    count = std::min((last - first + sliceCount_) % sliceCount_ + 3, sliceCount_);
    first += sliceCount_ - 1;
  }
  for (int step = 0; step < count; ++step) slices_[(first + step) % sliceCount_].push_back(candidate);
}

}  // namespace tarvo
