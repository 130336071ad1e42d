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

std::optional<Sector> SectorFrom(const QStringList& fields, const ValueReader& read, RecordIntake& intake,
                                 const KeysGiven& keys) {
  // A comma would otherwise pass as a thousands separator, and 1,5 as 15.
  for (const QString& field : fields) {
    if (field.contains(u',')) throw read.Wrong(ErrorNumber::TypeMismatch, "a value must not contain a comma");
  }
  Sector sector{.Key = intake.Key(read.Key(fields[0]), keys).value_or(0)};
  intake.Take(sector, &Sector::Lon, read.Number(fields[1]));
  intake.Take(sector, &Sector::Lat, read.Number(fields[2]));
  intake.Take(sector, &Sector::PCE, read.Number(fields[3]));
  intake.Take(sector, Inside(&Sector::Demographics, &SectorDemographics::CensusPop), read.Number(fields[4]));
  intake.Take(sector, &Sector::FloatPct, read.Number(fields[5]));
  intake.Take(sector, &Sector::Radius, read.Number(fields[6]));
  if (intake.Refused()) return {};
  sector.BasePCE = sector.PCE;
  sector.BaseFloat = sector.FloatPct;
  return sector;
}

Table<Sector> SectorsFrom(const Table<QStringList>& records, ImportNotes& notes) {
  if (records.empty()) throw Missing("the first sector");
  Table<Sector> sectors;
  KeysGiven keys;
  for (const int line : records.Indexes()) {
    RecordIntake intake(notes, "Line " + ShortText(line));
    if (auto sector = SectorFrom(records[line], {"Line", line}, intake, keys)) {
      keys.emplace(sector->Key, line);
      sectors.Append(std::move(*sector));
    }
  }
  return sectors;
}

// A tab and one stray character after the latitude do not count as more fields.
bool HoldsLocationOnly(const QStringList& fields) {
  return fields.size() >= kLocationFields && fields.sliced(kLocationFields).join(u'\t').size() <= 1;
}

std::optional<Facility> FacilityFrom(const QStringList& fields, int line, SizeBasis sizeKey, Mode mode,
                                     RecordIntake& intake, const KeysGiven& keys) {
  const bool locationOnly = HoldsLocationOnly(fields);
  if (!locationOnly && fields.size() < kFacilityFields) throw WrongFieldCount(line, fields, "4 or 9");

  const ValueReader read("Line", line);
  Facility facility{.Key = intake.Key(read.Key(fields[0]), keys).value_or(0)};
  intake.Take(facility, &Facility::Name, fields[1]);
  intake.Take(facility, &Facility::Long, read.Number(fields[2]));
  intake.Take(facility, &Facility::Lat, read.Number(fields[3]));
  if (!locationOnly) {
    const double size = read.Number(fields[4]);
    facility.Closed = size < 0 && mode == Mode::Tactics;
    if (size < 0 && !facility.Closed) {
      intake.Note("size", ShortText(size) + " would be taken as " + ShortText(std::abs(size)) +
                              ": a store is closed in Tactics mode only.");
    }
    intake.Take(facility, SizeField(sizeKey), std::abs(size));
    intake.Take(facility, &Facility::ObsVol, read.Number(fields[5]));
    intake.Take(facility, &Facility::Draw, read.Number(fields[6]));
    intake.Take(facility, &Facility::Curve, read.Number(fields[7]));
    intake.Take(facility, &Facility::Radius, read.Number(fields[8]));
  }
  // What the file does not give takes the value that the model reads in its place: a chain is the store's name, a
  // draw of a line with a location only is 1.
  MendRead(facility);
  if (mode == Mode::Tactics) facility.BalDraw = facility.Draw;  // As a Tactics model always has it.
  if (intake.Refused()) return {};
  return facility;
}

class BarrierItems {
 public:
  // The word BARRIERS, then each crosspoint of every barrier on a line of its own.
  explicit BarrierItems(const QString& path) : items_(ImportText(path, MapLinkFileKind(kMaxCrosspoints, 1))) {}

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

  double Coordinate(const ValueReader& read) {
    if (items_.AtEnd()) throw read.Wrong(ErrorNumber::PastEndOfFile, "the file ends before its last coordinate");
    return read.Number(*items_.Next());
  }

 private:
  ListInput items_;
};

// The keys of this file are whole numbers.
std::optional<MapKey> BarrierKey(const QString& item, const ValueReader& read, RecordIntake& intake,
                                 const KeysGiven& keys = {}) {
  return intake.Key(read.Number(item), keys, true);
}

void ReadCrosspoints(BarrierItems& items, Table<Barrier>& barriers, ImportNotes& notes) {
  std::unordered_map<MapKey, std::vector<Barrier*>> withKey;
  for (Barrier& barrier : barriers) withKey[barrier.Key].push_back(&barrier);

  int count = 0;
  while (const auto item = items.NextKey()) {
    const ValueReader read("Crosspoint", ++count);
    RecordIntake intake(notes, "Crosspoint " + ShortText(count), "crosspoint");
    const std::optional<MapKey> key = BarrierKey(*item, read, intake);
    const double lon = items.Coordinate(read);
    const double lat = items.Coordinate(read);
    if (!key) continue;
    for (Barrier* barrier : withKey[*key]) {
      if (barrier->NumXpts == kMaxCrosspoints) {
        throw read.Wrong(ErrorNumber::Overflow, "barrier " + KeyText(*key) + " has more than 10 crosspoints");
      }
      Barrier taken = *barrier;
      ++taken.NumXpts;
      intake.Take(taken, Slot(&Barrier::XptLon, taken.NumXpts), lon);
      intake.Take(taken, Slot(&Barrier::XptLat, taken.NumXpts), lat);
      if (!intake.Refused()) *barrier = std::move(taken);
    }
  }
}

}  // namespace

std::optional<Table<Sector>> ReadSecML(const QString& path, int maxSec, ImportNotes& notes, Feedback& feedback) {
  const auto records =
      Reported(" Sub ReadSecML part 1 - Error # ", feedback, [&] { return std::optional(SectorLines(path)); });
  if (!records) return {};
  if (records->size() > maxSec) {
    feedback.Message("The number of sectors (" + ShortText(records->size()) +
                     ") is greater than the maximum number of sectors.  "
                     "The maximum on Header Info tab must be changed");
    return {};
  }
  return Reported(" Sub ReadSecML part 2 - Error # ", feedback,
                  [&] { return std::optional(SectorsFrom(*records, notes)); });
}

std::optional<Table<Facility>> ReadFacML(const QString& path, int maxFac, SizeBasis sizeKey, Mode mode,
                                         ImportNotes& notes, Feedback& feedback) {
  return Reported(" Sub ReadFacML  - Error # ", feedback, [&] {
    const Table<QStringList> records = TabbedLines(ImportLines(path, MapLinkFileKind()), kFacilityFields);
    if (records.empty()) throw Missing("the first facility");
    if (records.size() > maxFac) {
      throw Failure(ErrorNumber::Overflow, "The file has " + ShortText(records.size()) +
                                               " facilities, but the maximum is " + ShortText(maxFac) + u'.');
    }
    Table<Facility> facilities;
    KeysGiven keys;
    for (const int line : records.Indexes()) {
      RecordIntake intake(notes, "Line " + ShortText(line));
      if (auto facility = FacilityFrom(records[line], line, sizeKey, mode, intake, keys)) {
        keys.emplace(facility->Key, line);
        facilities.Append(std::move(*facility));
      }
    }
    return std::optional(std::move(facilities));
  });
}

std::optional<Table<Barrier>> ReadBarML(const QString& path, int maxBar, ImportNotes& notes, Feedback& feedback) {
  return Reported(" Sub ReadBarML - Error # ", feedback, [&]() -> std::optional<Table<Barrier>> {
    BarrierItems items(path);
    if (items.First() != "BARRIERS") {
      feedback.Message("Unexpected format for line 1 of Mapinfo Barrier File");
      return {};
    }
    Table<Barrier> barriers;
    KeysGiven keys;
    int count = 0;
    for (auto item = items.NextKey(); item && *item != "POINTS"; item = items.NextKey()) {
      const ValueReader read("Barrier", ++count);
      RecordIntake intake(notes, "Barrier " + ShortText(count), "barrier");
      const std::optional<MapKey> key = BarrierKey(*item, read, intake, keys);
      if (count > maxBar) {
        feedback.Message("Cannot read complete barrier file because the barrier max is too low");
        return {};
      }
      Barrier barrier{.Key = key.value_or(0)};
      intake.Take(barrier, &Barrier::Lon1, items.Coordinate(read));
      intake.Take(barrier, &Barrier::Lat1, items.Coordinate(read));
      intake.Take(barrier, &Barrier::Lon2, items.Coordinate(read));
      intake.Take(barrier, &Barrier::Lat2, items.Coordinate(read));
      if (intake.Refused()) continue;
      keys.emplace(barrier.Key, count);
      barriers.Append(barrier);
    }
    ReadCrosspoints(items, barriers, notes);
    return barriers;
  });
}

}  // namespace tarvo
