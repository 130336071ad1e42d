// Windows-1252, the one-byte code page of every file the program reads or writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvo {

// Every byte has a character, so any bytes survive the way there and back.
QString FromCodePage(QByteArrayView bytes);

// The text with its characters composed, as the code page keeps them: an e followed by a combining acute accent is the
// one character é, which the code page has, though it has no combining accent. Every way into the code page, its
// encoder and its check alike, composes first; a cell counts the characters of a text so composed.
QString Composed(QStringView text);

// The text composed; a character that the code page lacks then becomes "?".
QByteArray ToCodePage(QStringView text);

// Why the code page cannot keep a text once composed: the first character that it lacks, by its place. Nothing where
// it keeps every character, so that ToCodePage writes no "?" for it that was not there.
std::optional<QString> CodePageRefusal(QStringView text);

}  // namespace tarvo
