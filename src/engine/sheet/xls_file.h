// A sheet as an Excel 97 workbook.
#pragma once

#include "engine/sheet/sheet.h"

namespace tarvo {

enum class HeadingRow { Without, With };

// The container of a workbook, in 512-byte sectors as written here, gives sizes and offsets in 32 bits with a sign:
// readers take a file only while it stays under 2 GiB.
inline constexpr qint64 kLargestXlsFile = (qint64{1} << 31) - 1;

// Numbers are written as numbers with their formats, and texts as texts whatever they begin with. What exceeds the
// 65,536 rows or 256 columns of a worksheet goes on in further ones, across and then down. A workbook that would take
// more than `largest` bytes is refused, and nothing is written.
// Returns the number of worksheets; throws Failure.
int WriteXlsFile(const QString& path, const Sheet& sheet, HeadingRow headings = HeadingRow::Without,
                 qint64 largest = kLargestXlsFile);

}  // namespace tarvo
