/*
 * Scales a trade-area volume up to the whole store by its draw, the percent that comes from the
 * market.
 */
#include "engine/calc/store_volume.h"

#include "engine/base/number_text.h"

namespace tarvo {

double StoreVolume(const Facility& facility, double tradeAreaVolume, VolumeGuard guard) {
  if (guard == VolumeGuard::SameAtNoDraw) {
    // Avoids dividing by a draw of 0 below.
    if (facility.Draw == 0) return tradeAreaVolume;
  } else if (facility.Draw < 1 || tradeAreaVolume < 1) {
    return 0;
  }
  // With a draw of 80, an observed volume of 1000 and a trade-area volume of 900, a Market store
  // gets 200 + 900 = 1100; any other gets 900 / 80 * 100 = 1125.
  if (facility.VolumeMode == VolumeKind::Market)
    return (100.0 - facility.Draw) / 100 * facility.ObsVol + tradeAreaVolume;
  return tradeAreaVolume / facility.Draw * 100;
}

float PercentBeyond(const Facility& facility) { return static_cast<float>(100 - DecimalValue(facility.Draw)); }

}  // namespace tarvo
