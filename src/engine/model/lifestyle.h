// Lifestyle segments: the two coding schemes and the segments' names.
#pragma once

#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/model/field_door.h"
#include "engine/model/model.h"

namespace tarvo {

// Segments are numbered from 1 in the order of their codes. That number indexes SegmentWeights.
// A code's first character is its row, the second its column.
class SegmentScheme {
 public:
  explicit SegmentScheme(LifestyleCoding mode) : mode_(mode) {}
  explicit SegmentScheme(const ModelHeader& header) : mode_(header.LifestyleMode) {}

  bool UsesDigits() const { return mode_ >= LifestyleCoding::DigitsOff; }
  bool WeightingOn() const { return mode_ == LifestyleCoding::LettersOn || mode_ == LifestyleCoding::DigitsOn; }

  int Rows() const { return UsesDigits() ? 9 : 15; }
  int Columns() const { return UsesDigits() ? 10 : 8; }
  int Count() const { return Rows() * Columns(); }
  auto Segments() const { return OneTo(Count()); }

  int Segment(int row, int column) const { return (row - 1) * Columns() + column; }
  int RowOf(int segment) const { return (segment - 1) / Columns() + 1; }
  int ColumnOf(int segment) const { return (segment - 1) % Columns() + 1; }

  QString RowLabel(int row) const { return QChar(FirstRowLabel() + row - 1); }
  QString ColumnLabel(int column) const { return QChar(FirstColumnLabel() + column - 1); }
  QString LifestyleCode(int segment) const { return RowLabel(RowOf(segment)) + ColumnLabel(ColumnOf(segment)); }
  std::optional<int> Find(QStringView code) const;

  // For new sectors and those with an invalid code: "O8" or "00".
  int DefaultSegmentIdx() const { return UsesDigits() ? 1 : Count(); }
  QString DefaultSegment() const { return LifestyleCode(DefaultSegmentIdx()); }

  int SegmentOf(const Sector& sector) const { return Find(sector.Lifestyle).value_or(DefaultSegmentIdx()); }

 private:
  char16_t FirstRowLabel() const { return UsesDigits() ? u'0' : u'A'; }
  char16_t FirstColumnLabel() const { return UsesDigits() ? u'0' : u'1'; }

  LifestyleCoding mode_;
};

// The code that a typed segment stands for: without blanks, in capitals, and a single digit after a 0 ("5" is 05).
QString SegmentCodeOf(const QString& typed);

// Why a typed segment is none of the scheme's codes, in the sector grid's words; nothing where it is one.
std::optional<QString> SegmentCodeFault(const QString& typed, const SegmentScheme& scheme);

// The rule of a sector's segment under `scheme`: one of the scheme's codes, which a read of the model keeps
// (CheckLifestyleSegs gives any other the default segment).
FieldRule SegmentRule(const SegmentScheme& scheme);

// Brings LifestyleRows and LifestyleCols into line with the header's coding.
void SetSegmentCounts(ModelHeader& header);

// Gives the default segment to every sector whose code the scheme lacks, and tells of the first five.
void CheckLifestyleSegs(Table<Sector>& sectors, const SegmentScheme& scheme, Feedback& feedback);

// One name a segment, from the scheme's name file in `sysDir`. A name that the file does not supply is
// the segment's code, or empty while the weighting is off.
Table<QString> ReadLifestyleNames(const SegmentScheme& scheme, const QString& sysDir);

}  // namespace tarvo
