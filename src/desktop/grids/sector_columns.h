// The columns of the sector grid.
#pragma once

#include "desktop/grids/columns.h"
#include "engine/model/lifestyle.h"

namespace tarvo {

// The columns that code refers to.
struct SecCol {
  static constexpr int kKey = 1;
  static constexpr int kCurPop = 5;
  static constexpr int kPCE = 8;
  static constexpr int kFloatPct = 10;
  static constexpr int kRadius = 14;
  static constexpr int kPopLimit = 26;
  static constexpr int kLongitude = 31;
  static constexpr int kLatitude = 32;
  static constexpr int kRecord = 33;
  static constexpr int kLifestyle = 34;
};

ColumnTable<Sector> SectorColumns(const Model& model);

}  // namespace tarvo
