// Windows-1252, the one-byte code page of every file the program reads or writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvo {

// Every byte has a character, so any bytes survive the way there and back.
QString FromCodePage(QByteArrayView bytes);

// A character that the code page lacks becomes "?".
QByteArray ToCodePage(QStringView text);

// Why the code page cannot keep a text: the first character that it lacks, by its place. Nothing where it keeps every
// character.
std::optional<QString> CodePageRefusal(QStringView text);

}  // namespace tarvo
