// A store's whole volume: what it draws from the modelled market plus what comes from outside.
#pragma once

#include <concepts>
#include "engine/model/records.h"

namespace tarvo {

// What the volume is when the draw or the trade-area volume is too small to scale up.
enum class VolumeGuard {
  ZeroBelowOne,  // 0 when either is below 1.
  SameAtNoDraw,  // The trade-area volume itself when the draw is 0.
};

// A Market store keeps the outside part of its observed volume; any other's grows with its trade-area volume.
double StoreVolume(const Facility& facility, double tradeAreaVolume, VolumeGuard guard = VolumeGuard::ZeroBelowOne);

// The percent of the store's volume that comes from outside the market: a draw of 99.9 leaves exactly 0.1.
float PercentBeyond(const Facility& facility);

// A size of 1 or less is a mere token, and gives 0. Two singles give a single.
auto PerUnitOfSize(std::floating_point auto volume, auto size) { return size > 1 ? volume / size : 0; }

}  // namespace tarvo
