// The reports that the user puts together from columns of the sector grid, by sector or by lifestyle segment.
#pragma once

#include <QString>
#include <vector>

#include "engine/analysis/segments.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

struct UserColumn {
  int col = 0;                          // Of the sector grid.
  Aggregation rule = Aggregation::Sum;  // By lifestyle only.
};

struct UserReport {
  QString title;  // May be empty.
  std::vector<UserColumn> columns;
};

// The grid's rows in their order, each with its key and its cells as the grid shows them.
Sheet SecRptBySector(const Sheet& grid, const UserReport& report);

// One row for each segment that has sectors. `shown` has the sector of each grid row. A cell counts as the number
// that it shows, or else as 0.
Sheet SecRptByLifestyle(const Model& model, const Sheet& grid, const Members& shown, const UserReport& report);

}  // namespace tarvo
