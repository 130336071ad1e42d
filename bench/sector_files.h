// The sectors that the import benches bring in: their values as a map-link line or a dBase record holds them, the
// map-link file of them, and an empty market with room for them.
#pragma once

#include <QStringList>

#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/table.h"
#include "support/engine/market.h"

namespace tarvo {

// The fields of sector `key`: key, longitude, latitude, per-capita scripts, census population, float and radius.
inline Table<QString> SectorValues(int key) {
  const QString lon = FixedText(-90 + key % 100 * 0.01, 6);
  const QString lat = FixedText(40 + key / 100 * 0.01, 6);
  return {ShortText(key), lon, lat, "11.25", ShortText(500 + key % 900), "10", "0.5"};
}

// A map-link sector file of sectors 1 to `sectors`.
inline void WriteMapLinkSectors(const QString& path, int sectors) {
  QStringList lines;
  for (const int key : OneTo(sectors)) {
    const Table<QString> values = SectorValues(key);
    lines << QStringList(values.begin(), values.end()).join(u'\t');
  }
  WriteLines(path, lines);
}

// A market with room for `sectors` sectors.
inline Model RoomForSectors(int sectors) {
  Market market;
  market.ModelHdr.MaxSec = sectors;
  return market;
}

}  // namespace tarvo
