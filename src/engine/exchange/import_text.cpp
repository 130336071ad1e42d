/*
 * Serves the imports of text files at three levels. ImportText and ImportLines read a file and
 * tell whether its last line lacks a line end. ValueReader turns single texts into numbers and
 * throws a Failure naming the place, which stops the reading. RecordIntake instead puts values
 * through the field rules and gathers what it refuses or changes as notes, so that the import can
 * carry on with the next record.
 */
#include "engine/exchange/import_text.h"

#include <cmath>

#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/model/header_limits.h"

namespace tarvo {

ImportedText ImportText(const QString& path, const FileKind& kind) {
  // The end mark goes first: left in place, it would hide the line end before it, and a complete
  // file would seem cut short.
  QString text = WithoutEndMark(ReadTextFile(path, kind));
  const bool open = !text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r');
  return {std::move(text), open};
}

ImportedLines ImportLines(const QString& path, const FileKind& kind) {
  const ImportedText file = ImportText(path, kind);
  return {SplitLines(file.text), file.lastLineOpen};
}

void NoteCutShort(ImportNotes& notes, const QString& place, const QString& holds, const QString& record) {
  notes.Add(place + ": the file's last line has no line end, and " + holds +
            ", so the file has been cut short there.  The " + record + " is left out.");
}

// For records that are kept in spite of their refusals, unlike those that go through
// RecordIntake::Refuse.
void NoteStoreRefusals(ImportNotes& notes, const QString& place, const std::vector<StoreRefusal>& refusals,
                       const QString& record) {
  if (refusals.empty()) return;
  QStringList words;
  for (const StoreRefusal& refusal : refusals) words << refusal.text + u'.';
  notes.Add(place + ": " + words.join("  ") + "  The " + record + " is taken, to be changed in the grid.");
}

FileKind MapLinkFileKind(int recordLines, int headings) {
  // Widened to 64 bits before multiplying, so that the product cannot overflow an int.
  return TextFileKind("a map-link file", qint64{kHighestMaximum} * recordLines + headings);
}

// Returns the Failure; the caller throws it.
Failure Missing(const QString& what) { return InputPastEnd(what + " is missing."); }

double ValueReader::Number(const QString& text, const QString& field) const {
  constexpr int kLongestQuote = 40;
  // A file with a field that is no number is refused whole; the door takes the numbers.
  if (const auto number = ParseNumber(text)) return *number;
  // Only the first 40 characters are quoted, so that a long stretch of text does not swamp the
  // message.
  throw Wrong(ErrorNumber::TypeMismatch, u'"' + VisibleText(text.left(kLongestQuote)) + "\" is not a number", field);
}

template <class T>
T ValueReader::Fitted(std::optional<T> narrowed, double value) const {
  // An empty `narrowed` means that the value did not fit, as 40000 does not fit 16 bits.
  if (!narrowed) throw Wrong(ErrorNumber::Overflow, ShortText(value) + " is too large for its field");
  return *narrowed;
}

std::int16_t ValueReader::Int16(double value) const { return Fitted(RoundToInt16(value), value); }

Failure ValueReader::Wrong(ErrorNumber number, const QString& what, const QString& field) const {
  const QString place = QString(unit_) + u' ' + ShortText(number_) + (field.isEmpty() ? QString() : ", " + field);
  return {number, place + ": " + what + u'.'};
}

// Checks the rule first, then wholeness, then repeats. It only looks into `keys`; the caller has
// to add the key it gets back.
std::optional<MapKey> RecordIntake::Key(double given, const KeysGiven& keys, bool wholeOnly) {
  const FieldRule rule = RuleOf<Sector>(&Sector::Key);  // The keys of every table are alike.
  const auto kept = Admit(rule, given, WayIn::Imported);
  if (!kept) {
    Refuse(rule.name, NotTaken(given, kept.error()));
    return {};
  }
  if (wholeOnly && given != std::nearbyint(given)) {  // Only tells whether it is whole.
    Refuse(rule.name, NotTaken(given, "A key of this file is a whole number."));
    return {};
  }
  MapKey key = 0;
  if (!WriteField(rule, key, kept->value, WayIn::Imported)) return {};  // Kept exactly: it was admitted.
  // Compares the stored keys, so two given numbers that come to the same key count as a repeat.
  if (const auto earlier = keys.find(key); earlier != keys.end()) {
    Refuse(rule.name,
           ShortText(given) + " is given twice: " + record_ + ' ' + ShortText(earlier->second) + " has it too.");
    return {};
  }
  return key;
}

std::optional<Value> RecordIntake::Admitted(const FieldRule& rule, const Value& given, const QString& name) {
  const auto kept = Admit(rule, given, WayIn::Imported);
  // Noted returns false for an error, so past this line `kept` holds a value, which may differ
  // from the given one.
  if (!Noted(rule, given, kept ? Written(kept->change) : std::unexpected(kept.error()), name)) return {};
  return kept->value;
}

// An error refuses the record, a text tells of a change and is noted, and an empty text passes in
// silence.
bool RecordIntake::Noted(const FieldRule& rule, const Value& given, const Written& written, const QString& name) {
  const QString field = name.isEmpty() ? rule.name : name;
  if (!written) {
    Refuse(field, NotTaken(given, written.error()));
    return false;
  }
  if (!written->isEmpty()) Note(field, rule.IsText() ? Quoted(given) + ' ' + *written : *written);
  return true;
}

void RecordIntake::Refuse(const QString& field, const QString& reason) {
  const QString leftOut = "  The " + record_ + " is left out.";
  if (refusalNote_) {
    notes_.Extend(*refusalNote_, "  " + field + ": " + reason, leftOut);
  } else {
    // Taken before Add, so it is the index the new note will get: with 4 notes present, 4. Later
    // refusals of the record extend that note, and Extend finds the closing sentence because it is
    // built the same way each time.
    refusalNote_ = notes_.Lines().size();
    notes_.Add(place_, field, reason + leftOut);
  }
  refused_ = true;
}

}  // namespace tarvo
