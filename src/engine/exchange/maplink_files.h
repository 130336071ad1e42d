// The map-link text files of sectors, facilities and barriers.
// A reader that returns nothing has said why through `feedback`. The records that it leaves out, and the values that
// it changes, it tells `notes`.
#pragma once

#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/base/table.h"
#include "engine/exchange/import_review.h"
#include "engine/model/field_door.h"
#include "engine/model/header.h"
#include "engine/model/model.h"
#include "engine/model/records.h"

namespace tarvo {

// The values of a line of each file, in the file's order: `visit(place, path)` for each field that a value fills, the
// place counted from 0, which is the key's. The readers take each value by this table, and so does anything that
// walks what they take.
inline void ForEachSectorValue(auto visit) {
  visit(1, &Sector::Lon);
  visit(2, &Sector::Lat);
  visit(3, &Sector::PCE);
  visit(4, Inside(&Sector::Demographics, &SectorDemographics::CensusPop));
  visit(5, &Sector::FloatPct);
  visit(6, &Sector::Radius);
}

// A line with a location only ends at place 3. The size fills the field that the model takes as a facility's size.
inline constexpr int kFacilitySizePlace = 4;
inline void ForEachFacilityValue(SizeBasis sizeKey, auto visit) {
  visit(1, &Facility::Name);
  visit(2, &Facility::Long);
  visit(3, &Facility::Lat);
  visit(kFacilitySizePlace, SizeField(sizeKey));
  visit(5, &Facility::ObsVol);
  visit(6, &Facility::Draw);
  visit(7, &Facility::Curve);
  visit(8, &Facility::Radius);
}

// A barrier's two ends, after its key.
inline void ForEachBarrierValue(auto visit) {
  visit(1, &Barrier::Lon1);
  visit(2, &Barrier::Lat1);
  visit(3, &Barrier::Lon2);
  visit(4, &Barrier::Lat2);
}

// The crosspoint numbered `number` of its barrier, after the barrier's key.
inline void ForEachCrosspointValue(int number, auto visit) {
  visit(1, Slot(&Barrier::XptLon, number));
  visit(2, Slot(&Barrier::XptLat, number));
}

// A line holds, between tabs: key, longitude, latitude, per-capita value, census population, float, radius.
std::optional<Table<Sector>> ReadSecML(const QString& path, int maxSec, ImportNotes& notes, Feedback& feedback);

// A line holds, between tabs: key, name, longitude, latitude, and optionally size, volume, draw, curve, radius.
// A negative size marks a closed facility, for a model in Tactics mode, where stores close.
std::optional<Table<Facility>> ReadFacML(const QString& path, int maxFac, SizeBasis sizeKey, Mode mode,
                                         ImportNotes& notes, Feedback& feedback);

// A list of items: BARRIERS, then a key and two end points for each; POINTS, then a key and a crosspoint for each.
std::optional<Table<Barrier>> ReadBarML(const QString& path, int maxBar, ImportNotes& notes, Feedback& feedback);

}  // namespace tarvo
