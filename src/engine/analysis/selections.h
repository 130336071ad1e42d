// The lists of records that reports run over when nobody designates any, and sums over a list.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

// All are in record order.
Members AllSectors(const Model& model);
Members AllFacilities(const Model& model);
Members OpenFacilities(const Model& model);

// A closed facility that has an observed volume was trading at the field date.
inline bool IsOrWasTrading(const Facility& facility) { return !facility.Closed || facility.ObsVol > 0; }
Members TradingFacilities(const Model& model);

// Adds up `amount(record)` in the order of the list, rounding to `Sum` at each step.
template <class Sum = double>
Sum SumOver(const Members& records, auto amount) {
  Sum sum = 0;
  for (const int record : records) sum += amount(record);
  return sum;
}

}  // namespace tarvo
