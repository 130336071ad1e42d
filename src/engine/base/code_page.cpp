/*
 * Converts text to and from Windows-1252 and reports the first character that would be lost. One
 * table holds the 32 codes that differ from Latin-1: reading indexes it and writing searches it.
 * The refusal relies on the same ByteOf as the conversion, so the two agree on what can be kept.
 */
#include "engine/base/code_page.h"

namespace tarvo {
namespace {

// The code page differs from Latin-1 only in the 32 bytes from 0x80.
constexpr char16_t kFirstSpecial = 0x80;
// A character's place is its byte less 0x80, so neither order nor count may change. Bytes without
// a character of their own, such as 0x81, stand for themselves, which lets them survive both ways.
constexpr QStringView kSpecials =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

bool IsSpecial(char16_t code) { return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size(); }

char ByteOf(QChar c) {
  // Codes from 0x80 to 0x9F cannot pass straight through, as their bytes would read back as
  // specials: U+0080 becomes "?", while U+0081 is in the table and is kept.
  if (c.unicode() <= 0xFF && !IsSpecial(c.unicode())) return c.toLatin1();
  const qsizetype special = kSpecials.indexOf(c);
  // U+2019 is at place 18, which gives 0x92.
  return special < 0 ? '?' : static_cast<char>(kFirstSpecial + special);
}

}  // namespace

QString FromCodePage(QByteArrayView bytes) {
  QString text = QString::fromLatin1(bytes);
  for (QChar& c : text) {
    // After fromLatin1 each character's code equals its byte, so 0x93 looks up place 19, U+201C.
    if (IsSpecial(c.unicode())) c = kSpecials[c.unicode() - kFirstSpecial];
  }
  return text;
}

QByteArray ToCodePage(QStringView text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // Goes by code unit, so a character stored as a surrogate pair becomes two question marks.
  for (const QChar c : text) bytes += ByteOf(c);
  return bytes;
}

std::optional<QString> CodePageRefusal(QStringView text) {
  int character = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    ++character;
    const QChar c = text[at];
    const bool pair = c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    // ByteOf gives "?" for a real question mark as well as for a character it lacks, so the real
    // one is let through by name.
    if (!c.isSurrogate() && (ByteOf(c) != '?' || c == u'?')) continue;
    // A half of a pair has no character to show.
    const QString shown = pair              ? " \"" + text.mid(at, 2).toString() + "\""
                          : c.isSurrogate() ? QString()
                                            : " \"" + QString(c) + "\"";
    return QString("The text holds a character that the files cannot keep%1, at character %2.")
        .arg(shown, QString::number(character));
  }
  return std::nullopt;
}

}  // namespace tarvo
