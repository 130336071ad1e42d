/*
 * Cuts, trims and rewrites texts by UTF-16 unit, each function returning a new text. FieldText
 * cuts before it trims, so blanks laid bare by the cut go too. MonthAbbr shortens MonthNames,
 * which uses the C locale, so month texts do not vary with the user's language.
 */
#include "engine/base/text.h"

#include <QLocale>

#include "engine/base/number_text.h"

namespace tarvo {

QString CutText(const QString& text, int width) {
  if (width <= 0) return {};
  if (text.size() <= width) return text;
  // With width 3 and a surrogate pair at 2 and 3, two units are kept.
  return text.left(text[width].isLowSurrogate() && text[width - 1].isHighSurrogate() ? width - 1 : width);
}

QString FieldText(const QString& text, int width) { return TrimmedRight(CutText(text, width)); }

QString WithLineBreaks(QString text, QStringView lineBreak) {
  // CR LF must go first, or each pair would become two line breaks.
  text.replace("\r\n", "\n").replace(u'\r', u'\n');
  return lineBreak == u"\n" ? text : text.replace(u'\n', lineBreak.toString());
}

QString TrimmedRight(const QString& text) {
  qsizetype length = text.size();
  while (length > 0 && IsPadding(text[length - 1])) --length;
  return text.left(length);
}

QString Trimmed(const QString& text) {
  const QString right = TrimmedRight(text);
  qsizetype start = 0;
  while (start < right.size() && IsPadding(right[start])) ++start;
  return right.sliced(start);
}

QString MonthNames(int month) { return QLocale::c().monthName(month, QLocale::LongFormat); }

QString MonthAbbr(int month) { return MonthNames(month).left(3); }

QString YearText2(int year) { return Masked(year - (year < 2000 ? 1900 : 2000), u"00"); }

QString WithoutEndMark(QString text) {
  constexpr QChar kEndOfFileMark(0x1A);
  if (text.endsWith(kEndOfFileMark)) text.chop(1);
  return text;
}

QString VisibleText(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    if (IsControlCharacter(c)) {
      // Raising the digits also raises the prefix, which is then put back: "[0x1f]", "[0X1F]",
      // "[0x1F]".
      shown += QString("[0x%1]").arg(c.unicode(), 2, 16, QChar(u'0')).toUpper().replace("0X", "0x");
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace tarvo
