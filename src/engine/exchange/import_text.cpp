#include "engine/exchange/import_text.h"

#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/model/header_limits.h"

namespace tarvo {

QStringList ImportLines(const QString& path, const FileKind& kind) {
  return SplitLines(WithoutEndMark(ReadTextFile(path, kind)));
}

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

MapKey ValueReader::Key(const QString& text) const {
  const double key = Single(text);
  return Fitted(RoundToInt32(key * 100), key);
}

Failure ValueReader::Wrong(ErrorNumber number, const QString& what) const {
  return {number, QString(unit_) + u' ' + ShortText(number_) + ": " + what + u'.'};
}

}  // namespace tarvo
