/*
 * Goes through the facilities once and brings draw, interior rating, volume mode and lifestyle
 * weights to usable values, the weights for the segments of the model's scheme alone.
 */
#include "engine/model/facility_repairs.h"

#include <algorithm>

#include "engine/model/lifestyle.h"

namespace tarvo {

void RepairFacilities(Model& model) {
  constexpr std::int16_t kTopRating = 5;
  const SegmentScheme scheme(model.ModelHdr);
  for (Facility& facility : model.Facilities) {
    // Written as a negation, the test would also catch a NaN.
    if (!(facility.Draw >= 1)) facility.Draw = 1;
    facility.IntCond = std::min(facility.IntCond, kTopRating);
    if (facility.VolumeMode == VolumeKind::Unset) facility.VolumeMode = VolumeKind::Standard;
    for (const int segment : scheme.Segments()) {
      if (facility.LifestyleWeights[segment] == 0) facility.LifestyleWeights[segment] = kNeutralWeight;
    }
  }
}

}  // namespace tarvo
