// The large market that everything is measured on: 900 stores and 9,000 sectors. And the largest market a model
// can hold, made from it: 2,000 stores and 32,000 sectors.
#pragma once

#include <algorithm>
#include <limits>

#include <QFile>

#include "engine/analysis/search_box.h"
#include "engine/analysis/site_search.h"
#include "engine/base/files.h"
#include "engine/base/free_memory.h"
#include "engine/calc/market.h"
#include "engine/model/key_index.h"
#include "engine/model/model_file.h"
#include "support/engine/project_files.h"

namespace tarvo {

// A line of /proc/self/status, such as "VmRSS:", in megabytes.
inline double StatusMegabytes(const QString& line) {
  const QString status = ReadTextFile("/proc/self/status");
  return status.section(line, 1).section("kB", 0, 0).toDouble() / 1024;
}

// What the process holds now.
inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

// Begins a measurement of memory, so that it counts nothing of the measurements that ran before it in the same
// process: the allocator gives back what they freed, as the program has it do once idle, and the process's
// high-water mark starts again from what it holds then. False where the system does not let the mark start again.
inline bool MeasureMemoryFromHere() {
  GiveBackFreedMemory();
  QFile clear("/proc/self/clear_refs");
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The most that the process has held since MeasureMemoryFromHere, or since it began.
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

inline Model OpenedMetro() {
  NoFeedback silent;
  return ReadData(ProjectFile("bench/data/metro.bal"), silent).value();
}

// The first key above every key of `records`, a whole one.
template <typename Record>
MapKey KeysAbove(const Table<Record>& records) {
  MapKey highest = 0;
  for (const Record& record : records) highest = std::max(highest, record.Key);
  return (highest / kKeyStep + 1) * kKeyStep;
}

// Metro laid out four times side by side, each time with five stores of every nine and eight sectors of every nine:
// 2,000 stores and 32,000 sectors, as many as the model file can hold. Barriers, overrides and sister pairs come
// along with their records; surveys, site evaluations and groups stay behind.
// Appends to `to` the records of `from` that `kept` keeps, their keys raised by `keyStep` and moved east by `shift`.
template <typename Record>
void AppendShifted(const Table<Record>& from, const auto& kept, MapKey keyStep, float Record::*longitude, float shift,
                   Table<Record>& to) {
  for (const int index : from.Indexes()) {
    if (!kept(index)) continue;
    Record record = from[index];
    record.Key += keyStep;
    record.*longitude += shift;
    to.Append(record);
  }
}

inline Model LargestMarket() {
  constexpr int kTimes = 4;
  const Model metro = OpenedMetro();
  const auto keptStore = [](int fac) { return (fac - 1) % 9 < 5; };
  const auto keptSector = [](int sec) { return (sec - 1) % 9 < 8; };

  float west = std::numeric_limits<float>::max(), east = std::numeric_limits<float>::lowest();
  for (const Sector& sector : metro.Sectors) west = std::min(west, sector.Lon), east = std::max(east, sector.Lon);
  for (const Facility& store : metro.Facilities) west = std::min(west, store.Long), east = std::max(east, store.Long);
  const float step = (east - west) * 1.1f;
  const MapKey facStep = KeysAbove(metro.Facilities), secStep = KeysAbove(metro.Sectors);
  const MapKey barStep = KeysAbove(metro.Barriers), pairStep = KeysAbove(metro.SisterPairs);
  const KeyIndex stores(metro.Facilities);
  const KeyIndex sectors(metro.Sectors);

  Model large;
  large.ModelHdr = metro.ModelHdr;
  large.ModelMode = metro.ModelMode;
  large.ExtraColumnNames = metro.ExtraColumnNames;
  for (int time = 0; time < kTimes; ++time) {
    const float shift = step * time;
    AppendShifted(metro.Facilities, keptStore, facStep * time, &Facility::Long, shift, large.Facilities);
    AppendShifted(metro.Sectors, keptSector, secStep * time, &Sector::Lon, shift, large.Sectors);
    for (Barrier barrier : metro.Barriers) {
      barrier.Key += barStep * time;
      barrier.Lon1 += shift;
      barrier.Lon2 += shift;
      barrier.SideLon += shift;
      for (const int point : OneTo(barrier.NumXpts)) barrier.XptLon[point] += shift;
      large.Barriers.Append(barrier);
    }
    const auto keptFacKey = [&](MapKey key) { return stores.Find(key) && keptStore(*stores.Find(key)); };
    const auto keptSecKey = [&](MapKey key) { return sectors.Find(key) && keptSector(*sectors.Find(key)); };
    for (const auto table : {&Model::CurveOverrides, &Model::ImageOverrides, &Model::RadiusOverrides}) {
      for (OverrideEntry entry : metro.*table) {
        if (!keptFacKey(entry.FacKey) || !keptSecKey(entry.SecKey)) continue;
        entry.FacKey += facStep * time;
        entry.SecKey += secStep * time;
        (large.*table).Append(entry);
      }
    }
    for (SisterPair pair : metro.SisterPairs) {
      if (!keptFacKey(pair.Fac1) || !keptFacKey(pair.Fac2)) continue;
      pair.Key += pairStep * time;
      pair.Fac1 += facStep * time;
      pair.Fac2 += facStep * time;
      large.SisterPairs.Append(pair);
    }
  }
  ModelHeader& header = large.ModelHdr;
  header.MaxFac = static_cast<std::int16_t>(large.NumFac());
  header.MaxSec = static_cast<std::int16_t>(large.NumSec());
  header.MaxBar = static_cast<std::int16_t>(large.Barriers.size());
  header.MaxCurveOvr = static_cast<std::int16_t>(large.CurveOverrides.size());
  header.MaxImageOvr = static_cast<std::int16_t>(large.ImageOverrides.size());
  header.MaxRadiusOvr = static_cast<std::int16_t>(large.RadiusOverrides.size());
  header.MaxSister = static_cast<std::int16_t>(large.SisterPairs.size());
  return large;
}

inline Model CalculatedMetro(Mode mode) {
  Model model = OpenedMetro();
  model.ModelMode = mode;
  NoFeedback silent;
  CalcMkt(model, silent);
  return model;
}

// At least 2,500 sites, each with the curve of a chain's closest store.
inline SiteSearch MetroSiteSearch(const Model& model) {
  SiteSearch search{.MultiLocSpacing = 10,
                    .MultiLocDraw = 90,
                    .MultiLocImage = {.fixed = 100},
                    .MultiLocCurve = {.chain = model.Facilities[1].Extra.Chain},
                    .MultiLocRadius = 2,
                    .MultiLocSize = 10000};
  while (SitesInSearchBox(model, search.MultiLocSpacing, 0).value().size() < 2500) search.MultiLocSpacing *= 0.99f;
  return search;
}

}  // namespace tarvo
