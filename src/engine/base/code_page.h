// Windows-1252, the one-byte code page of every file the program reads or writes.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

// Every byte has a character, so any bytes survive the way there and back.
QString FromCodePage(QByteArrayView bytes);

// A character that the code page lacks becomes "?".
QByteArray ToCodePage(QStringView text);

}  // namespace tarvo
