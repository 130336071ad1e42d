// What chosen facilities sell in chosen sectors. Everything is indexed by position in the selection.
#pragma once

#include "engine/analysis/nbhd_selection.h"

namespace tarvo {

struct SalesAndShare {
  float sales = 0;
  float share = 0;  // In percent of the potential.
};

struct SalesBySector {
  Table<Table<SalesAndShare>> cells;    // By sector, then by facility.
  Table<SalesAndShare> sectorTotals;    // Over the chosen facilities.
  Table<SalesAndShare> facilityTotals;  // Over the chosen sectors; the share is of their combined potential.
};

SalesBySector SalesOf(const Model& model, const NbhdSelection& selection);

}  // namespace tarvo
