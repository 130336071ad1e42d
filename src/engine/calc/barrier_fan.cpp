#include "engine/calc/barrier_fan.h"

#include <algorithm>
#include <numeric>

namespace tarvo {
namespace {

constexpr int kSlices = 256;

// Crossings are decided in singles, which displaces a point by about a ten-millionth of the trip's length.
// Seen from farther away than this share of that length, the displacement is well within one slice.
constexpr double kNearShare = 1e-4;

}  // namespace

BarrierFan::BarrierFan(int count) : sliceCount_(1), slices_(1, std::vector<int>(count)) {
  std::iota(slices_[0].begin(), slices_[0].end(), 0);
}

BarrierFan::BarrierFan(PlanePoint hub, std::span<const Segment> barriers, double reach)
    : hub_(hub), sliceCount_(kSlices), slices_(kSlices) {
  for (int number = 0; number < std::ssize(barriers); ++number) Add(number, barriers[number], reach);
}

void BarrierFan::Add(int number, const Segment& barrier, double reach) {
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
  for (int step = 0; step < count; ++step) slices_[(first + step) % sliceCount_].push_back(number);
}

}  // namespace tarvo
