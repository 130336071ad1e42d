// What an import cannot take as it stands: gathered before anything is changed, so that the analyst sees every value
// that would change and every row that would be left out, and goes on or cancels. A cancel changes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tarvo {

class ImportNotes {
 public:
  // "Row 1, name: 'Quillfern Drug Stores West' would be cut to 16 characters"
  void Add(const QString& place, const QString& field, const QString& what) {
    lines_ << place + ", " + field + ": " + what;
  }
  // A note in words of its own, such as a substitution of the dBase range check.
  void Add(const QString& line) { lines_ << line; }

  // Adds to the note at `at` (counted from 0), before its closing sentence `closing`: a record's further refusals go
  // into its one note, which says once that the record is left out.
  void Extend(qsizetype at, const QString& more, const QString& closing) {
    QString& line = lines_[at];
    if (line.endsWith(closing)) line.chop(closing.size());
    line += more + closing;
  }

  const QStringList& Lines() const { return lines_; }
  bool empty() const { return lines_.isEmpty(); }

 private:
  QStringList lines_;
};

// Shown the notes of an import that has some; true to go on, false to change nothing.
using ImportReview = std::function<bool(const QStringList& notes)>;

// An import with nothing to say goes on without asking.
inline bool MayGoOn(const ImportNotes& notes, const ImportReview& review) {
  return notes.empty() || (review && review(notes.Lines()));
}

// The words of a row that is left out.
inline QString LeftOut(const QString& reason) { return reason + "  The row is left out."; }

}  // namespace tarvo
