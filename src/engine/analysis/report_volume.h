// The volume that reports give a facility: observed in Balance mode, calculated in Tactics mode.
#pragma once

#include "engine/calc/store_volume.h"
#include "engine/model/model.h"

namespace tarvo {

// A planned store has none, or a token one.
inline bool HasObservedVolume(const Facility& facility) { return facility.ObsVol > 0.1f; }

// The whole store's, from inside and outside the market.
inline float ReportVolume(const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  return model.InTactics() ? static_cast<float>(StoreVolume(facility, model.FacVolume[fac])) : facility.ObsVol;
}

}  // namespace tarvo
