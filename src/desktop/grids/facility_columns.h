// The columns of the facility grid.
#pragma once

#include "desktop/grids/columns.h"
#include "engine/analysis/facility_results.h"
#include "engine/model/store_checks.h"

namespace tarvo {

// The columns that code refers to.
struct FacCol {
  static constexpr int kKey = 1;
  static constexpr int kDraw = 9;
  static constexpr int kImage = 10;
  static constexpr int kCurve = 13;
  static constexpr int kLongitude = 17;
  static constexpr int kLatitude = 18;
  static constexpr int kSalesArea = 19;
  static constexpr int kTotalArea = 20;
  static constexpr int kClosed = 60;
  static constexpr int kRecord = 61;
};

struct FacilityRow : Facility {
  FacilityResult result;
  std::optional<std::int32_t> heldSize;  // While the sales area is refused: the size that the areas gave before.
};

ColumnTable<FacilityRow> FacilityColumns(const Model& model);

}  // namespace tarvo
