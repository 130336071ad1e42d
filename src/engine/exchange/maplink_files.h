// The map-link text files of sectors, facilities and barriers.
// A reader that returns nothing has said why through `feedback`. The records that it leaves out, and the values that
// it changes, it tells `notes`.
#pragma once

#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/base/table.h"
#include "engine/exchange/import_review.h"
#include "engine/model/header.h"
#include "engine/model/model.h"
#include "engine/model/records.h"

namespace tarvo {

// A line holds, between tabs: key, longitude, latitude, per-capita value, census population, float, radius.
std::optional<Table<Sector>> ReadSecML(const QString& path, int maxSec, ImportNotes& notes, Feedback& feedback);

// A line holds, between tabs: key, name, longitude, latitude, and optionally size, volume, draw, curve, radius.
// A negative size marks a closed facility, for a model in Tactics mode, where stores close.
std::optional<Table<Facility>> ReadFacML(const QString& path, int maxFac, SizeBasis sizeKey, Mode mode,
                                         ImportNotes& notes, Feedback& feedback);

// A list of items: BARRIERS, then a key and two end points for each; POINTS, then a key and a crosspoint for each.
std::optional<Table<Barrier>> ReadBarML(const QString& path, int maxBar, ImportNotes& notes, Feedback& feedback);

}  // namespace tarvo
