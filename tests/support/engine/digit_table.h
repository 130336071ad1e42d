// A dBase table of one-digit numbers, made as bytes: the largest that the bounds take is made in a moment.
#pragma once

#include <QByteArray>

namespace tarvo {

// A table of `fields` number fields one digit wide, of `records` records: field f of record r holds the last digit of
// r + f.
QByteArray DigitTable(int fields, int records);

}  // namespace tarvo
