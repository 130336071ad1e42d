// The lists of records that reports run over when nobody designates any. All are in record order.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

Members AllSectors(const Model& model);
Members AllFacilities(const Model& model);
Members OpenFacilities(const Model& model);

// A closed facility that has an observed volume was trading at the field date.
inline bool IsOrWasTrading(const Facility& facility) { return !facility.Closed || facility.ObsVol > 0; }
Members TradingFacilities(const Model& model);

}  // namespace tarvo
