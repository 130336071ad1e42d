// Numbers as maps print them.
#pragma once

#include "engine/base/number_text.h"

namespace tarvo {

// Masked, without a point that no digit follows: 12 under "0.##" gives "12".
template <class Number>
QString MapNumberText(Number value, QStringView mask) {
  QString text = Masked(value, mask);
  if (text.endsWith(u'.')) text.chop(1);
  return text;
}

}  // namespace tarvo
