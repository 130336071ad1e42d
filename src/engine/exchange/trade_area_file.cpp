#include "engine/exchange/trade_area_file.h"

#include <unordered_map>

#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/exchange/import_text.h"
#include "engine/model/header_limits.h"
#include "engine/model/key_index.h"

namespace tarvo {
namespace {

using Columns = TextColumns;

constexpr Columns kHeadingWord{12, 17}, kKey = kTradeAreaKey;

constexpr int kHeadingLine = 4;
constexpr int kHeaderLines = 6;  // At the top of every page.
constexpr int kLastLineOfPage = 58;

// Walks over the data lines. Messages number them from 7 on the first page and from 6 on the others.
struct Position {
  int fileLine = kHeaderLines + 1;
  int pageLine = kHeaderLines + 1;
  int page = 1;

  void Advance() {
    ++fileLine;
    if (++pageLine <= kLastLineOfPage) return;
    fileLine += kHeaderLines;
    pageLine = kHeaderLines;
    ++page;
  }
};

// A page after the first has kHeaderLines of headings and lines kHeaderLines to kLastLineOfPage of sectors; the first
// has one sector fewer. So a file of as many sectors as a model may hold has at most this many lines.
FileKind TradeAreaFileKind() {
  constexpr int kLeastSectorsOfAPage = kLastLineOfPage - kHeaderLines;
  constexpr qint64 kPages = (kHighestMaximum + kLeastSectorsOfAPage - 1) / kLeastSectorsOfAPage;
  return TextFileKind("a map-link file", kPages * (kLastLineOfPage + 1));
}

// A text as the list shows it: a control character in it is shown by its code, so that it cuts nothing short.
QString Quoted(const QString& text) { return u'"' + VisibleText(text) + u'"'; }

// The figures of a line through the door: the sector as it was where the door refuses one of them.
Sector WithFigures(const Sector& before, const QString& line, RecordIntake& intake) {
  Sector sector = before;
  const auto take = [&](auto path, Columns columns) {
    // A field that is blank or no number leaves the sector's figure, and one that holds a text is named; the door
    // takes any other.
    const QString text = columns.Of(line);
    if (const auto value = ParseNumber(text)) {
      intake.Take(sector, path, *value);
    } else if (!text.trimmed().isEmpty()) {
      intake.Note(RuleOf<Sector>(path).name,
                  Quoted(text.trimmed()) + " is not a number, so the sector keeps the " + "figure it has");
    }
  };
  ForEachTradeAreaFigure([&](Columns columns, auto path) { take(path, columns); });
  return intake.Refused() ? before : sector;
}

bool HasHeading(const QStringList& lines, Feedback& feedback) {
  if (lines.size() < kHeadingLine) throw Missing("the heading on line 4");
  if (kHeadingWord.Of(lines[kHeadingLine - 1]) == "Sector") return true;
  feedback.Message("This file is not in correct maplink format.  Looking for the word Sector in cols 12-17 on line 4.");
  return false;
}

// The figures stand at the right of their columns, so a line that ends inside a field that it has begun to fill has
// been cut short there.
std::optional<Columns> FieldCutAtEnd(const QString& line) {
  const auto cutIn = [&](Columns field) {
    return line.size() >= field.first && line.size() < field.last && !field.Of(line).trimmed().isEmpty();
  };
  std::optional<Columns> cut = cutIn(kKey) ? std::optional(kKey) : std::nullopt;
  ForEachTradeAreaFigure([&](Columns field, auto) {
    if (!cut && cutIn(field)) cut = field;
  });
  return cut;
}

bool StoreLines(const ImportedLines& file, Table<Sector>& sectors, ImportNotes& notes, Feedback& feedback) {
  const QStringList& lines = file.lines;
  if (lines.size() <= kHeaderLines) throw Missing("the first sector");
  const KeyIndex index(sectors);
  int expected = 1;  // Tried first, so that sectors sharing a key each get their own line of a file in model order.
  std::unordered_map<int, int> lineOf;  // The file line that last gave each sector its figures.
  for (Position at; at.fileLine <= lines.size(); at.Advance()) {
    const QString& line = lines[at.fileLine - 1];
    if (const auto cut = file.IsOpenEnd(at.fileLine) ? FieldCutAtEnd(line) : std::nullopt) {
      NoteCutShort(notes, "Line " + ShortText(at.fileLine),
                   "ends in column " + ShortText(line.size()) + ", inside the figure of columns " +
                       ShortText(cut->first) + '-' + ShortText(cut->last));
      break;
    }
    const QString keyText = kKey.Of(line);
    if (line.size() <= kKey.last || keyText.count(u' ') == keyText.size()) break;
    // The file's structure: a line must start with a key; the key taken passes the door.
    if (!ParseNumber(keyText)) {
      feedback.Message("Non-numeric mapkey on line " + ShortText(at.pageLine) + " cols 11-17 (page " +
                       ShortText(at.page) + ").");
      return false;
    }
    const ValueReader read("Line", at.fileLine);
    RecordIntake intake(notes, "Line " + ShortText(at.fileLine));
    const std::optional<MapKey> exact = intake.Key(read.Key(keyText), {});  // A sector may be named twice.
    if (!exact) continue;
    const MapKey key = *exact;
    const bool inOrder = sectors.Has(expected) && sectors[expected].Key == key;
    const std::optional<int> sec = inOrder ? expected : index.Find(key);
    if (inOrder) expected = expected % sectors.size() + 1;
    if (sec) {
      if (const auto earlier = lineOf.find(*sec); earlier != lineOf.end()) {
        intake.Note("key", "sector " + KeyText(key) + " is named on line " + ShortText(earlier->second) +
                               " too; it takes the figures of its last line");
      }
      lineOf[*sec] = at.fileLine;
      sectors[*sec] = WithFigures(sectors[*sec], line, intake);
    } else {
      notes.Add("Sector Map Key " + keyText + " in trade area file is not found in model and is not being used.");
    }
  }
  return true;
}

}  // namespace

bool ReadTAML(const QString& path, Table<Sector>& sectors, Feedback& feedback, const ImportReview& review) {
  try {
    const ImportedLines file = ImportLines(path, TradeAreaFileKind());
    if (!HasHeading(file.lines, feedback)) return false;
    Table<Sector> changed = sectors;
    ImportNotes notes;
    const bool whole = StoreLines(file, changed, notes, feedback);
    if (!MayGoOn(notes, review)) return false;
    sectors = std::move(changed);
    return whole;
  } catch (const Failure& failure) {
    feedback.Message(FailureText(" mnuFImpTAmaplink - Error # ", failure), "Error");
    return false;
  }
}

}  // namespace tarvo
