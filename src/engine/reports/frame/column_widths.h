// Fits the columns of a report to what they show.
#pragma once

#include "engine/sheet/sheet.h"

namespace tarvo {

// Makes each column as wide as its widest text, plus `extra` characters. Titles go in afterwards.
void FitColumns(Sheet& sheet, double extra = 0);
void FitColumn(Sheet& sheet, int col, double extra = 0);

// Widens a block's last column until the texts that run on from its first end before the filled cells beside it.
void MakeRoomForTexts(Sheet& sheet, const Block& block);

}  // namespace tarvo
