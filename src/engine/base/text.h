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
// break its lines on, and the C1 controls from 0x80 to 0x9F, which no font shows and which stand for the bytes that the
// code page leaves undefined (a dBase byte 0x81 is read as U+0081). No text of a record holds one. Tabs and line breaks
// are among them; a cell that takes those as blanks lets them through itself.
constexpr bool IsControlCharacter(QChar c) {
  return c.unicode() < u' ' || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// The control characters that a file of fixed texts cannot keep in a text, as it would cut the text at one or break
// its lines on it: the C0 controls and DEL. A file keeps any other byte, and so a reader takes it.
constexpr bool BreaksAFixedText(QChar c) { return c.unicode() < u' ' || c.unicode() == 0x7F; }

// `text` as a message quotes it: each control character is shown by its code, "[0x00]", so that none cuts the message
// short or breaks its line.
QString VisibleText(const QString& text);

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
