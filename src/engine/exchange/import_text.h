// What the readers of text imports share: taking a file apart, and failures that say where it is wrong.
#pragma once

#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/exchange/import_review.h"
#include "engine/model/field_door.h"
#include "engine/model/records.h"
#include "engine/model/store_checks.h"

namespace tarvo {

// The text of a file of `kind`, without the end-of-file mark that old programs append. Editors and other programs
// often leave the last line without a line end, so such a line is judged by what it holds, as every other line is:
// only where it holds less than a whole record has the file been cut short there (NoteCutShort).
struct ImportedText {
  QString text;
  bool lastLineOpen = false;  // The last line has no line end.
};
ImportedText ImportText(const QString& path, const FileKind& kind);

// The lines of ImportText.
struct ImportedLines {
  QStringList lines;
  bool lastLineOpen = false;

  // Whether `line`, counted from 1, is the last one and has no line end.
  bool IsOpenEnd(int line) const { return lastLineOpen && line == lines.size(); }
};
ImportedLines ImportLines(const QString& path, const FileKind& kind);

// Names a record at the end of a file, on a last line without a line end, that `holds` less than a whole one
// ("holds 5 values where 7 are expected"): the file has been cut short there, and the record is left out.
void NoteCutShort(ImportNotes& notes, const QString& place, const QString& holds, const QString& record = "line");

// Names a record that is taken as it stands, but that its grid's store refuses, in the store's words, until the analyst
// changes it there: "Line 4: zero size is not allowed - please change.  The line is taken, to be changed in the grid."
void NoteStoreRefusals(ImportNotes& notes, const QString& place, const std::vector<StoreRefusal>& refusals,
                       const QString& record = "line");

// A map-link file of a record a line, after `headings` lines: at most a table's largest maximum of records.
FileKind MapLinkFileKind(int recordLines = 1, int headings = 0);

// The file has ended before `what`, such as "the first sector".
Failure Missing(const QString& what);

// Reads the values at one place of a file, such as "Line 12". Whatever is no number or does not fit throws Failure.
class ValueReader {
 public:
  ValueReader(const char* unit, int number) : unit_(unit), number_(number) {}

  // The number of the field named `field`, which the failure names too.
  double Number(const QString& text, const QString& field = {}) const;
  std::int16_t Int16(double value) const;
  // A map key as written, which RecordIntake takes.
  double Key(const QString& text) const { return Number(text, "key"); }

  // "Line 2, tract: "0x10" is not a number."
  Failure Wrong(ErrorNumber number, const QString& what, const QString& field = {}) const;

 private:
  template <class T>
  T Fitted(std::optional<T> narrowed, double value) const;

  const char* unit_;
  int number_;
};

// The map keys of one import, each to be given once.
using KeysGiven = std::unordered_map<MapKey, int>;  // The key, and the record that gave it.

// Takes one record of an import. A value that cannot be kept refuses the record, which is then left out; every
// refusal and every change is noted, in the words of `place`, such as "Line 3".
class RecordIntake {
 public:
  RecordIntake(ImportNotes& notes, const QString& place, const QString& record = "line")
      : notes_(notes), place_(place), record_(record) {}

  // A key kept exactly, and as a whole number where `wholeOnly`, that none of the records taken before (`keys`) has.
  // A record that is taken then adds its key to them.
  std::optional<MapKey> Key(double given, const KeysGiven& keys, bool wholeOnly = false);

  // What the field of `rule` keeps of `given`, through the door; nothing where the door refuses it. `name` is the
  // field's where the rule's is not the one that the analyst knows.
  std::optional<Value> Admitted(const FieldRule& rule, const Value& given, const QString& name = {});

  // Takes the number that `text` gives for the field at `path`, whose name the failure gives where it is no number.
  template <class Record>
  void TakeNumber(Record& record, auto path, const QString& text, const ValueReader& read) {
    Take(record, path, read.Number(text, RuleOf<Record>(path).name));
  }

  // Puts `given` into the field at `path` through the door; a value refused leaves the field as it was.
  template <class Record>
  void Take(Record& record, auto path, const Value& given) {
    const FieldRule& rule = RuleOf<Record>(path);
    Noted(rule, given, Write(record, path, given, WayIn::Imported));
  }

  // A record's refusals make one note, which ends in its being left out.
  void Refuse(const QString& field, const QString& reason);
  // A value that is kept changed.
  void Note(const QString& field, const QString& change) { notes_.Add(place_, field, change); }
  bool Refused() const { return refused_; }

 private:
  // A control character in a text is shown by its code, which the list can show.
  static QString Quoted(const Value& given) {
    return given.IsText() ? u'\'' + VisibleText(given.Text()) + u'\'' : given.Text();
  }
  static QString NotTaken(const Value& given, const QString& reason) {
    return Quoted(given) + " cannot be taken.  " + reason;
  }

  // Notes what the door said of `given`; gives what it kept, or nothing where it refused it.
  bool Noted(const FieldRule& rule, const Value& given, const Written& written, const QString& name = {});

  ImportNotes& notes_;
  QString place_;
  QString record_;
  bool refused_ = false;
  std::optional<qsizetype> refusalNote_;  // Where the notes hold this record's refusals.
};

}  // namespace tarvo
