// A store's whole volume: what it draws from the modelled market plus what comes from outside.
#pragma once

#include "engine/model/records.h"

namespace tarvo {

// What the volume is when the draw or the trade-area volume is too small to scale up.
enum class VolumeGuard {
  ZeroBelowOne,  // 0 when either is below 1.
  SameAtNoDraw,  // The trade-area volume itself when the draw is 0.
};

// A Market store keeps the outside part of its observed volume; any other's grows with its trade-area volume.
double StoreVolume(const Facility& facility, double tradeAreaVolume, VolumeGuard guard = VolumeGuard::ZeroBelowOne);

}  // namespace tarvo
