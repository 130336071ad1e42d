// A sheet as an Excel 97 workbook.
#pragma once

#include "engine/sheet/sheet.h"

namespace tarvo {

enum class HeadingRow { Without, With };

// Numbers are written as numbers with their formats, and texts as texts whatever they begin with. What exceeds the
// 65,536 rows or 256 columns of a worksheet goes on in further ones, across and then down.
// Returns the number of worksheets; throws Failure.
int WriteXlsFile(const QString& path, const Sheet& sheet, HeadingRow headings = HeadingRow::Without);

}  // namespace tarvo
