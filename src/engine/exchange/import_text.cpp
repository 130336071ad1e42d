#include "engine/exchange/import_text.h"

#include <cmath>

#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/model/header_limits.h"

namespace tarvo {

QString ImportText(const QString& path, const FileKind& kind) {
  QString text = WithoutEndMark(ReadTextFile(path, kind));
  if (!text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r')) {
    throw InputPastEnd("line " + ShortText(SplitLines(text).size()) +
                       " has no line end, so the file has been cut short.  Nothing was imported.");
  }
  return text;
}

QStringList ImportLines(const QString& path, const FileKind& kind) { return SplitLines(ImportText(path, kind)); }

FileKind MapLinkFileKind(int recordLines, int headings) {
  return TextFileKind("a map-link file", qint64{kHighestMaximum} * recordLines + headings);
}

Failure Missing(const QString& what) { return InputPastEnd(what + " is missing."); }

double ValueReader::Number(const QString& text) const {
  constexpr int kLongestQuote = 40;
  if (const auto number = ParseNumber(text)) return *number;
  throw Wrong(ErrorNumber::TypeMismatch, u'"' + text.left(kLongestQuote) + "\" is not a number");
}

template <class T>
T ValueReader::Fitted(std::optional<T> narrowed, double value) const {
  if (!narrowed) throw Wrong(ErrorNumber::Overflow, ShortText(value) + " is too large for its field");
  return *narrowed;
}

float ValueReader::Single(const QString& text) const {
  const double value = Number(text);
  return Fitted(ToSingle(value), value);
}

std::int16_t ValueReader::Int16(double value) const { return Fitted(RoundToInt16(value), value); }

std::int32_t ValueReader::Int32(double value) const { return Fitted(RoundToInt32(value), value); }

Failure ValueReader::Wrong(ErrorNumber number, const QString& what) const {
  return {number, QString(unit_) + u' ' + ShortText(number_) + ": " + what + u'.'};
}

std::optional<MapKey> RecordIntake::Key(double given, const KeysGiven& keys, bool wholeOnly) {
  constexpr double kMostKey = 99'999.99;
  constexpr double kHundredths = 100;
  const double hundredths = given * kHundredths;
  const double kept = std::nearbyint(wholeOnly ? std::nearbyint(given) * kHundredths : hundredths);
  if (given < 0 || given > kMostKey) {
    Refuse("key", ShortText(given) + " is not a map key: a key is " + RangeWords({0.0, kMostKey}) + '.');
  } else if (std::fabs(kept - hundredths) > 1e-6 * std::max(1.0, std::fabs(hundredths))) {
    Refuse("key", ShortText(given) + " cannot be kept as it is: a key here " +
                      (wholeOnly ? "is a whole number." : "has at most two decimals."));
  } else if (const auto earlier = keys.find(static_cast<MapKey>(kept)); earlier != keys.end()) {
    Refuse("key", ShortText(given) + " is given twice: " + record_ + ' ' + ShortText(earlier->second) + " has it too.");
  } else {
    return static_cast<MapKey>(kept);
  }
  return {};
}

void RecordIntake::Refuse(const QString& field, const QString& reason) {
  notes_.Add(place_, field, reason + "  The " + record_ + " is left out.");
  refused_ = true;
}

}  // namespace tarvo
