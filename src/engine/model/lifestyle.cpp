/*
 * Turns two-character lifestyle codes into segment numbers, words what is wrong with a code, and
 * replaces bad codes in sectors. The SegmentScheme decides whether codes are letters or digits and
 * how many rows and columns exist. Typed text goes through SegmentCodeOf before Find; the sectors'
 * stored codes go to Find as they are.
 */
#include "engine/model/lifestyle.h"

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

constexpr int kCodeWidth = 2;
constexpr int kSegmentErrorsReported = 5;

// What the message has between "Segment " and "for sector". For a bad row or column that is only spacing.
QString SegmentFault(const QString& code, const SegmentScheme& scheme) {
  if (scheme.UsesDigits()) return "( " + Padded(code, kCodeWidth) + ") ";
  if (code.size() != kCodeWidth) return "( segment not 2 characters) ";
  const bool rowExists = scheme.Find(code.left(1) + u'1').has_value();
  return rowExists ? "" : " ";
}

QString NameFileText(const SegmentScheme& scheme, const QString& sysDir) {
  try {
    return ReadTextFile(sysDir + (scheme.UsesDigits() ? "Lifestyle00.txt" : "LifestyleA1.txt"),
                        TextFileKind("a segment name file", scheme.Count()));
  } catch (const Failure&) {
    return {};  // The file is optional.
  }
}

}  // namespace

// Each character's distance from the first label gives its row or column, counted from 1. In the
// letter scheme C4 is row 3, column 4. Characters before the first label give a number below 1 and
// are rejected; lower case is not converted here.
std::optional<int> SegmentScheme::Find(QStringView code) const {
  if (code.size() != kCodeWidth) return {};
  const int row = code[0].unicode() - FirstRowLabel() + 1;
  const int column = code[1].unicode() - FirstColumnLabel() + 1;
  if (row < 1 || row > Rows() || column < 1 || column > Columns()) return {};
  return Segment(row, column);
}

// "a1" becomes "A1" and " 7 " becomes "07"; a single letter or an empty text gets no padding.
QString SegmentCodeOf(const QString& typed) {
  const QString code = typed.trimmed().toUpper();
  return code.size() == 1 && code[0].isDigit() ? '0' + code : code;
}

std::optional<QString> SegmentCodeFault(const QString& typed, const SegmentScheme& scheme) {
  const QString code = SegmentCodeOf(typed);
  if (scheme.Find(code)) return {};
  if (scheme.UsesDigits()) return "Lifestyle Segment should be between 00 and 89";
  // Measures the typed text and not the code, because "7" has already been padded to "07" and
  // would count as two characters.
  if (typed.trimmed().size() != 2) return "Lifestyle Segment should be 2 characters ";
  // Pairing the first character with column 1 tests the row alone: "Z5" is tried as "Z1". If that
  // row exists, the column must be at fault.
  if (!scheme.Find(code.left(1) + '1')) {
    return "Lifestyle Segment  error - the 1st character must be a letter between A and O ";
  }
  return "Lifestyle Segment  error - the 2nd character must be a number between 1 and 8";
}

// The probes "90" and "10" are codes that their own scheme lacks, so SegmentCodeFault supplies its
// usual wording for them.
FieldRule SegmentRule(const SegmentScheme& scheme) {
  FieldRule rule = RuleOf<Sector>(&Sector::Lifestyle);
  for (const int segment : scheme.Segments()) rule.codes.push_back(scheme.LifestyleCode(segment));
  rule.spelt = SegmentCodeOf;
  // What a number that is no code is told: the only texts that a group command gives.
  rule.notACode = SegmentCodeFault(scheme.UsesDigits() ? "90" : "10", scheme).value_or("");
  return rule;
}

void SetSegmentCounts(ModelHeader& header) {
  const SegmentScheme scheme(header);
  header.LifestyleRows = static_cast<std::int16_t>(scheme.Rows());
  header.LifestyleCols = static_cast<std::int16_t>(scheme.Columns());
}

void CheckLifestyleSegs(Table<Sector>& sectors, const SegmentScheme& scheme, Feedback& feedback) {
  const QString replacement = scheme.DefaultSegment();
  int errors = 0;
  for (Sector& sector : sectors) {
    if (scheme.Find(sector.Lifestyle)) continue;
    if (++errors <= kSegmentErrorsReported) {
      feedback.Message("Invalid Lifestyle Segment " + SegmentFault(sector.Lifestyle, scheme) + "for sector " +
                       KeyText(sector.Key) + " is being replaced by " + replacement);
    }
    // Equality shows this notice once, right after the fifth error. Seven bad sectors give six
    // messages, yet all seven are replaced.
    if (errors == kSegmentErrorsReported) {
      feedback.Message(
          "There have been 5 sector Lifestyle Segment errors reported - all other erroneous Lifestyle Segmentes  "
          "will changed to " +
          replacement + " but not reported");
    }
    sector.Lifestyle = replacement;
  }
}

// Names belong to segments by position, so one is appended for each segment even where the file
// gives none. The code then stands in while weighting is on, and an empty name otherwise.
Table<QString> ReadLifestyleNames(const SegmentScheme& scheme, const QString& sysDir) {
  ListInput items(NameFileText(scheme, sysDir));
  Table<QString> names;
  for (const int segment : scheme.Segments()) {
    names.Append(items.Next().value_or(scheme.WeightingOn() ? scheme.LifestyleCode(segment) : QString()));
  }
  return names;
}

}  // namespace tarvo
