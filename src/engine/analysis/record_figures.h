// Figures that follow from one record alone. They take its fields at their decimal values, so that they agree
// with a calculation by hand from the cells beside them.
#pragma once

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/model.h"

namespace tarvo {

// A sector's demand, the part of it that floats out of the market, and the rest.
inline double GrossDemand(const Sector& sector) { return sector.CurPop * DecimalValue(sector.PCE); }
inline double FloatingDemand(const Sector& sector) { return GrossDemand(sector) * DecimalValue(sector.FloatPct) / 100; }
inline double AvailableDemand(const Sector& sector) { return GrossDemand(sector) - FloatingDemand(sector); }

// What a week's scripts bring in, and that as a percentage of the observed volume.
inline double WeeklyScriptValue(const Facility& facility) {
  return facility.ScriptCnt * DecimalValue(facility.AvgScript);
}
inline double RxShare(const Facility& facility) { return 100 * Ratio(WeeklyScriptValue(facility), facility.ObsVol); }

}  // namespace tarvo
