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

// The one rule for a control character, typed or read: the C0 controls and DEL, which a file would cut a text at or
// break its lines on. No text of a record holds one. Tabs and line breaks are among them; a cell that takes those as
// blanks lets them through itself. The code page keeps every other character that it has, the C1 controls that it
// leaves undefined included.
constexpr bool IsControlCharacter(QChar c) { return c.unicode() < u' ' || c.unicode() == 0x7F; }

// Every line break, CR LF, a bare LF or a bare CR, written as `lineBreak`: the cells break their lines with LF, the
// files with CR LF.
QString WithLineBreaks(QString text, QStringView lineBreak = u"\n");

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
