// Cells as lines of tab-separated text: for the clipboard and for .tab files.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

#include "engine/sheet/sheet.h"

namespace tarvo {

enum class Digits { Shown, All };

// One line per row, ending in CR LF, without the hidden columns. A cell that holds a tab or a line break, or that
// begins with a quote, is quoted, with its quotes doubled.
QString TabText(const Sheet& sheet, const Block& block, Digits digits = Digits::Shown);

// The rectangle that the blocks cover together, where they cover one whole and nothing beside it; they may overlap.
std::optional<Block> OneRectangle(const std::vector<Block>& blocks);

// Who copied a tab text. A grid ends a line with its last cell, and an empty one is a cell to empty. Other programs
// may end each line's cells with a tab, and the empty field that follows it is no cell.
enum class CopiedBy { Grid, Elsewhere };

// The fields of each line. Lines end in CR LF, LF or CR.
QList<QStringList> SplitTabText(const QString& text, CopiedBy copier = CopiedBy::Grid);

// The cells as they are shown, up to the last row and column in use.
void WriteTabFile(const QString& path, const Sheet& sheet);

}  // namespace tarvo
