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

QString ValuesHeld(qsizetype held, const QString& expected) {
  return "holds " + ShortText(held) + " values where " + expected + " are expected";
}

// The lines of a file before its first blank one. A line with too few values is refused, but for a last line without
// a line end, where the file has been cut short: that one is named and left out.
Table<QStringList> RecordLines(const ImportedLines& file, int fields, bool (*whole)(const QStringList&),
                               const QString& expected, ImportNotes& notes) {
  Table<QStringList> records = TabbedLines(file.lines, fields);
  for (const int line : records.Indexes()) {
    if (whole(records[line])) continue;
    if (!file.IsOpenEnd(line)) throw WrongFieldCount(line, records[line], expected);
    NoteCutShort(notes, "Line " + ShortText(line), ValuesHeld(records[line].size(), expected));
    records.Resize(line - 1);
    break;
  }
  return records;
}

bool IsWholeSector(const QStringList& fields) { return fields.size() >= kSectorFields; }

Table<QStringList> SectorLines(const QString& path, ImportNotes& notes) {
  const ImportedLines file = ImportLines(path, MapLinkFileKind());
  if (file.lines.isEmpty()) throw Missing("the first sector");
  return RecordLines(file, kSectorFields, IsWholeSector, "7", notes);
}

std::optional<Sector> SectorFrom(const QStringList& fields, const ValueReader& read, RecordIntake& intake,
                                 const KeysGiven& keys) {
  // A comma would otherwise pass as a thousands separator, and 1,5 as 15.
  for (const QString& field : fields) {
    if (field.contains(u',')) throw read.Wrong(ErrorNumber::TypeMismatch, "a value must not contain a comma");
  }
  Sector sector{.Key = intake.Key(read.Key(fields[0]), keys).value_or(0)};
  ForEachSectorValue([&](int place, auto path) { intake.TakeNumber(sector, path, fields[place], read); });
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
      NoteStoreRefusals(notes, "Line " + ShortText(line), SectorRefusals(*sector));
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

bool IsWholeFacility(const QStringList& fields) {
  return HoldsLocationOnly(fields) || fields.size() >= kFacilityFields;
}

std::optional<Facility> FacilityFrom(const QStringList& fields, int line, SizeBasis sizeKey, Mode mode,
                                     RecordIntake& intake, const KeysGiven& keys) {
  const bool locationOnly = HoldsLocationOnly(fields);

  const ValueReader read("Line", line);
  Facility facility{.Key = intake.Key(read.Key(fields[0]), keys).value_or(0)};
  ForEachFacilityValue(sizeKey, [&](int place, auto path) {
    if (locationOnly && place >= kLocationFields) return;
    if (RuleOf<Facility>(path).IsText()) return intake.Take(facility, path, fields[place]);
    if (place != kFacilitySizePlace) return intake.TakeNumber(facility, path, fields[place], read);
    const double size = read.Number(fields[place], "size");
    facility.Closed = size < 0 && mode == Mode::Tactics;
    if (size < 0 && !facility.Closed) {
      intake.Note("size", ShortText(size) + " would be taken as " + ShortText(std::abs(size)) +
                              ": a store is closed in Tactics mode only.");
    }
    intake.Take(facility, path, std::abs(size));
  });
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
  explicit BarrierItems(ImportedText file) : items_(std::move(file.text)), lastLineOpen_(file.lastLineOpen) {}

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

  // The coordinates of one record, one for each of `fields`, which name them in a message. Fewer where a file whose
  // last line has no line end ends in the record, for it has been cut short there.
  std::vector<double> Coordinates(const std::vector<QString>& fields, const ValueReader& read) {
    std::vector<double> coordinates;
    for (const QString& field : fields) {
      if (items_.AtEnd() && lastLineOpen_) break;
      if (items_.AtEnd()) throw read.Wrong(ErrorNumber::PastEndOfFile, "the file ends before its last coordinate");
      coordinates.push_back(read.Number(*items_.Next(), field));
    }
    return coordinates;
  }

  // Whether `coordinates` are all that the record has; else the record is named, and the file has ended.
  static bool AreWhole(const std::vector<double>& coordinates, int count, const QString& place, const QString& record,
                       ImportNotes& notes) {
    if (std::ssize(coordinates) == count) return true;
    NoteCutShort(notes, place, ValuesHeld(std::ssize(coordinates) + 1, ShortText(count + 1)), record);
    return false;
  }

 private:
  ListInput items_;
  bool lastLineOpen_;
};

// The keys of this file are whole numbers.
std::optional<MapKey> BarrierKey(const QString& item, const ValueReader& read, RecordIntake& intake,
                                 const KeysGiven& keys = {}) {
  return intake.Key(read.Key(item), keys, true);
}

void ReadCrosspoints(BarrierItems& items, Table<Barrier>& barriers, ImportNotes& notes) {
  std::unordered_map<MapKey, std::vector<Barrier*>> withKey;
  for (Barrier& barrier : barriers) withKey[barrier.Key].push_back(&barrier);

  int count = 0;
  while (const auto item = items.NextKey()) {
    const ValueReader read("Crosspoint", ++count);
    RecordIntake intake(notes, "Crosspoint " + ShortText(count), "crosspoint");
    const std::optional<MapKey> key = BarrierKey(*item, read, intake);
    const std::vector<double> point = items.Coordinates({"longitude", "latitude"}, read);
    if (!BarrierItems::AreWhole(point, 2, "Crosspoint " + ShortText(count), "crosspoint", notes)) return;
    if (!key) continue;
    for (Barrier* barrier : withKey[*key]) {
      if (barrier->NumXpts == kMaxCrosspoints) {
        throw read.Wrong(ErrorNumber::Overflow, "barrier " + KeyText(*key) + " has more than 10 crosspoints");
      }
      Barrier taken = *barrier;
      ++taken.NumXpts;
      ForEachCrosspointValue(taken.NumXpts, [&](int place, auto path) { intake.Take(taken, path, point[place - 1]); });
      if (!intake.Refused()) *barrier = std::move(taken);
    }
  }
}

}  // namespace

std::optional<Table<Sector>> ReadSecML(const QString& path, int maxSec, ImportNotes& notes, Feedback& feedback) {
  const auto records =
      Reported(" Sub ReadSecML part 1 - Error # ", feedback, [&] { return std::optional(SectorLines(path, notes)); });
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
    const Table<QStringList> records =
        RecordLines(ImportLines(path, MapLinkFileKind()), kFacilityFields, IsWholeFacility, "4 or 9", notes);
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
        NoteStoreRefusals(notes, "Line " + ShortText(line), FacilityRefusals(*facility, sizeKey, mode));
        keys.emplace(facility->Key, line);
        facilities.Append(std::move(*facility));
      }
    }
    return std::optional(std::move(facilities));
  });
}

std::optional<Table<Barrier>> ReadBarML(const QString& path, int maxBar, ImportNotes& notes, Feedback& feedback) {
  return Reported(" Sub ReadBarML - Error # ", feedback, [&]() -> std::optional<Table<Barrier>> {
    BarrierItems items(ImportText(path, MapLinkFileKind(kMaxCrosspoints, 1)));
    if (items.First() != "BARRIERS") {
      feedback.Message("Unexpected format for line 1 of Mapinfo Barrier File");
      return {};
    }
    std::vector<QString> names;
    ForEachBarrierValue([&](int, auto path) { names.push_back(RuleOf<Barrier>(path).name); });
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
      const std::vector<double> ends = items.Coordinates(names, read);
      if (!BarrierItems::AreWhole(ends, static_cast<int>(names.size()), "Barrier " + ShortText(count), "barrier",
                                  notes)) {
        return barriers;
      }
      Barrier barrier{.Key = key.value_or(0)};
      ForEachBarrierValue([&](int place, auto path) { intake.Take(barrier, path, ends[place - 1]); });
      if (intake.Refused()) continue;
      keys.emplace(barrier.Key, count);
      barriers.Append(barrier);
    }
    ReadCrosspoints(items, barriers, notes);
    return barriers;
  });
}

}  // namespace tarvo
