#include "engine/exchange/maplink_files.h"

#include <cmath>
#include <unordered_map>

#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/exchange/import_text.h"

namespace tarvo {
namespace {

constexpr int kSectorFields = 7;
constexpr int kLocationFields = 4;
constexpr int kFacilityFields = 9;

// Runs one stage of a reader; its failure is reported under `context`.
template <class Stage>
auto Reported(const QString& context, Feedback& feedback, Stage stage) -> decltype(stage()) {
  try {
    return stage();
  } catch (const Failure& failure) {
    feedback.Message(FailureText(context, failure), "Error");
    return std::nullopt;
  }
}

// The lines before the first blank one, each split at its tabs. The last of `fields` takes the rest of its line.
Table<QStringList> TabbedLines(const QStringList& lines, int fields) {
  Table<QStringList> records;
  for (const QString& line : lines) {
    if (TrimmedRight(line).isEmpty()) break;
    QStringList values = line.split(u'\t');
    if (values.size() > fields) values = values.first(fields - 1) << values.sliced(fields - 1).join(u'\t');
    records.Append(std::move(values));
  }
  return records;
}

Failure WrongFieldCount(int line, const QStringList& fields, const QString& expected) {
  const QString what = expected + " values separated by tabs are expected, not " + ShortText(fields.size());
  return ValueReader("Line", line).Wrong(ErrorNumber::InvalidCall, what);
}

Table<QStringList> SectorLines(const QString& path) {
  const QStringList lines = ImportLines(path, MapLinkFileKind());
  if (lines.isEmpty()) throw Missing("the first sector");
  Table<QStringList> records = TabbedLines(lines, kSectorFields);
  for (const int line : records.Indexes()) {
    if (records[line].size() < kSectorFields) throw WrongFieldCount(line, records[line], "7");
  }
  return records;
}

Sector SectorFrom(const QStringList& fields, const ValueReader& read) {
  // A comma would otherwise pass as a thousands separator, and 1,5 as 15.
  for (const QString& field : fields) {
    if (field.contains(u',')) throw read.Wrong(ErrorNumber::TypeMismatch, "a value must not contain a comma");
  }
  Sector sector{.Key = read.Key(fields[0]), .Lon = read.Single(fields[1]), .Lat = read.Single(fields[2])};
  sector.PCE = sector.BasePCE = read.Single(fields[3]);
  sector.Demographics.CensusPop = read.Int16(read.Number(fields[4]));
  sector.FloatPct = sector.BaseFloat = read.Single(fields[5]);
  sector.Radius = read.Single(fields[6]);
  return sector;
}

Table<Sector> SectorsFrom(const Table<QStringList>& records) {
  if (records.empty()) throw Missing("the first sector");
  Table<Sector> sectors;
  for (const int line : records.Indexes()) sectors.Append(SectorFrom(records[line], {"Line", line}));
  return sectors;
}

// A tab and one stray character after the latitude do not count as more fields.
bool HoldsLocationOnly(const QStringList& fields) {
  return fields.size() >= kLocationFields && fields.sliced(kLocationFields).join(u'\t').size() <= 1;
}

Facility FacilityFrom(const QStringList& fields, int line, SizeBasis sizeKey) {
  const bool locationOnly = HoldsLocationOnly(fields);
  if (!locationOnly && fields.size() < kFacilityFields) throw WrongFieldCount(line, fields, "4 or 9");

  const ValueReader read("Line", line);
  Facility facility{.Key = read.Key(fields[0]),
                    .Name = FieldText(fields[1], kNameWidth),
                    .Long = read.Single(fields[2]),
                    .Lat = read.Single(fields[3])};
  if (locationOnly) return facility;

  const float size = read.Single(fields[4]);
  facility.Closed = size < 0;
  facility.*SizeField(sizeKey) = read.Int32(std::abs(size));
  facility.ObsVol = read.Single(fields[5]);
  facility.Draw = read.Single(fields[6]);
  facility.Curve = read.Single(fields[7]);
  facility.Radius = read.Single(fields[8]);
  return facility;
}

class BarrierItems {
 public:
  // The word BARRIERS, then each crosspoint of every barrier on a line of its own.
  explicit BarrierItems(const QString& path) : items_(ReadTextFile(path, MapLinkFileKind(kMaxCrosspoints, 1))) {}

  QString First() {
    if (items_.AtEnd()) throw Missing("the word BARRIERS");
    return *items_.Next();
  }

  // The item that starts a record. Blank lines between records mean nothing.
  std::optional<QString> NextKey() {
    std::optional<QString> item = items_.Next();
    while (item && item->isEmpty()) item = items_.Next();
    return item;
  }

  float Coordinate(const ValueReader& read) {
    if (items_.AtEnd()) throw read.Wrong(ErrorNumber::PastEndOfFile, "the file ends before its last coordinate");
    return read.Single(*items_.Next());
  }

 private:
  ListInput items_;
};

// The keys of this file are whole numbers.
MapKey BarrierKey(const QString& item, const ValueReader& read) {
  return read.Int32(read.Int32(read.Number(item)) * 100.0);
}

void ReadCrosspoints(BarrierItems& items, Table<Barrier>& barriers) {
  std::unordered_map<MapKey, std::vector<Barrier*>> withKey;
  for (Barrier& barrier : barriers) withKey[barrier.Key].push_back(&barrier);

  int count = 0;
  while (const auto item = items.NextKey()) {
    const ValueReader read("Crosspoint", ++count);
    const MapKey key = BarrierKey(*item, read);
    const float lon = items.Coordinate(read);
    const float lat = items.Coordinate(read);
    for (Barrier* barrier : withKey[key]) {
      if (barrier->NumXpts == kMaxCrosspoints) {
        throw read.Wrong(ErrorNumber::Overflow, "barrier " + KeyText(key) + " has more than 10 crosspoints");
      }
      ++barrier->NumXpts;
      barrier->XptLon[barrier->NumXpts] = lon;
      barrier->XptLat[barrier->NumXpts] = lat;
    }
  }
}

}  // namespace

std::optional<Table<Sector>> ReadSecML(const QString& path, int maxSec, Feedback& feedback) {
  const auto records =
      Reported(" Sub ReadSecML part 1 - Error # ", feedback, [&] { return std::optional(SectorLines(path)); });
  if (!records) return {};
  if (records->size() > maxSec) {
    feedback.Message("The number of sectors (" + ShortText(records->size()) +
                     ") is greater than the maximum number of sectors.  "
                     "The maximum on Header Info tab must be changed");
    return {};
  }
  return Reported(" Sub ReadSecML part 2 - Error # ", feedback, [&] { return std::optional(SectorsFrom(*records)); });
}

std::optional<Table<Facility>> ReadFacML(const QString& path, int maxFac, SizeBasis sizeKey, Feedback& feedback) {
  return Reported(" Sub ReadFacML  - Error # ", feedback, [&] {
    const Table<QStringList> records = TabbedLines(ImportLines(path, MapLinkFileKind()), kFacilityFields);
    if (records.empty()) throw Missing("the first facility");
    if (records.size() > maxFac) {
      throw Failure(ErrorNumber::Overflow, "The file has " + ShortText(records.size()) +
                                               " facilities, but the maximum is " + ShortText(maxFac) + u'.');
    }
    Table<Facility> facilities;
    for (const int line : records.Indexes()) facilities.Append(FacilityFrom(records[line], line, sizeKey));
    return std::optional(std::move(facilities));
  });
}

std::optional<Table<Barrier>> ReadBarML(const QString& path, int maxBar, Feedback& feedback) {
  return Reported(" Sub ReadBarML - Error # ", feedback, [&]() -> std::optional<Table<Barrier>> {
    BarrierItems items(path);
    if (items.First() != "BARRIERS") {
      feedback.Message("Unexpected format for line 1 of Mapinfo Barrier File");
      return {};
    }
    Table<Barrier> barriers;
    for (auto item = items.NextKey(); item && *item != "POINTS"; item = items.NextKey()) {
      const ValueReader read("Barrier", barriers.size() + 1);
      const MapKey key = BarrierKey(*item, read);
      if (barriers.size() >= maxBar) {
        feedback.Message("Cannot read complete barrier file because the barrier max is too low");
        return {};
      }
      barriers.Append({.Key = key,
                       .Lon1 = items.Coordinate(read),
                       .Lat1 = items.Coordinate(read),
                       .Lon2 = items.Coordinate(read),
                       .Lat2 = items.Coordinate(read)});
    }
    ReadCrosspoints(items, barriers);
    return barriers;
  });
}

}  // namespace tarvo
