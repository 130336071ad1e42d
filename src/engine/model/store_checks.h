// What the facility and sector grids' stores refuse of a record, in their own words: the grids refuse to store it, and
// each import that fills these tables names it in its list before it changes anything, so that the analyst learns of
// it before Go On, not at the first save. The import still takes the record as it stands; the analyst mends it in the
// grid.
#pragma once

#include <QString>
#include <vector>

#include "engine/model/model.h"
#include "engine/model/records.h"

namespace tarvo {

// The field that a refusal names, where the grid puts the cursor.
enum class CheckedField { Latitude, Longitude, Draw, Curve, Image, Size, TotalArea };

struct StoreRefusal {
  CheckedField field;
  QString text;  // "zero size is not allowed - please change"

  bool operator==(const StoreRefusal&) const = default;
};

// A map key as the grids show it, with its two decimals.
QString KeyAsShown(MapKey key);

// A sales area above a total area that is given.
bool SalesAreaTooLarge(const Facility& facility);
// "Facility 12.00 has a sales area greater than the total area - error", with `word` for "Facility".
QString SalesAreaText(const QString& word, const Facility& facility);

// Every refusal of a record, in the order in which the store checks them: the store names the first.
std::vector<StoreRefusal> FacilityRefusals(const Facility& facility, SizeBasis sizeKey, Mode mode);
std::vector<StoreRefusal> SectorRefusals(const Sector& sector);

}  // namespace tarvo
