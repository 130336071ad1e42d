// The path window's line of information: a path's two ends and its length, or which sectors are on show.
#pragma once

#include "desktop/platform/windows/forms.h"

namespace tarvo {

struct InfoLine {
  QLabel* facility = Bold(Label({}, "lblInfo_0"));
  QLabel* sector = Bold(Label({}, "lblInfo_1"));
  QLabel* remark = Bold(Label({}, "lblInfo_2"));

  void Clear() const {
    for (QLabel* label : {facility, sector, remark}) label->clear();
  }
};

}  // namespace tarvo
