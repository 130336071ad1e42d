// What chosen facilities sell in chosen sectors. Everything is indexed by position in the selection.
#pragma once

#include "engine/analysis/nbhd_selection.h"

namespace tarvo {

struct SalesAndShare {
  float sales = 0;
  float share = 0;  // In percent of the potential.
};

// The totals. The figures of each sector are worked out again as a report needs them, one sector at a time: a
// market can have millions of them.
struct SalesBySector {
  Table<SalesAndShare> sectorTotals;    // Over the chosen facilities.
  Table<SalesAndShare> facilityTotals;  // Over the chosen sectors; the share is of their combined potential.
};

SalesBySector SalesOf(const Model& model, const NbhdSelection& selection);

// The sector's figures, by facility.
Table<SalesAndShare> SalesInSector(const Model& model, const NbhdSelection& selection, int sec);

}  // namespace tarvo
