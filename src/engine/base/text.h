// Small helpers for fixed-width texts, dates and the texts of files.
#pragma once

#include <QString>

namespace tarvo {

// Exactly `width` characters: padded with blanks on the right, or cut.
inline QString Padded(const QString& text, int width) { return text.leftJustified(width, u' ', true); }

// At most `width` UTF-16 units, as a field of the files counts them, and never half of a character: a character outside
// the basic plane that would end across the limit is left out whole.
QString CutText(const QString& text, int width);

// What a text field of `width` characters holds once `text` is stored in it: cut, without padding.
QString FieldText(const QString& text, int width);

// The padding of a fixed text: blanks, and the NULs of a text that was never set. Nothing else is stripped
// from a text that a file holds, so that a text saved as it was read is read as it was saved.
constexpr bool IsPadding(QChar c) { return c == u' ' || c.isNull(); }

// Without trailing padding.
QString TrimmedRight(const QString& text);

// Without padding at either end.
QString Trimmed(const QString& text);

// Months count from 1; any other number gives an empty text.
QString MonthNames(int month);
QString MonthAbbr(int month);

// 1998 gives "98", 2005 gives "05".
QString YearText2(int year);

// Without the end-of-file mark (Ctrl+Z) that old programs append to a text file.
QString WithoutEndMark(QString text);

}  // namespace tarvo
