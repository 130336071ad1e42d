// Reads a sheet as a person sees it, so that a test can compare a whole row with one text.
#pragma once

#include <QStringList>
#include "engine/sheet/sheet.h"

namespace tarvo {

// The shown texts of a row without their outer blanks, joined by "|", up to the last that is not empty:
// "Totals|4,000||70,000".
QString RowText(const Sheet& sheet, int row);

// The first row that has a cell showing `text`, outer blanks aside; 0 when there is none.
int FindRow(const Sheet& sheet, const QString& text);

// RowText of that row.
QString RowWith(const Sheet& sheet, const QString& text);

// Every RowText from row `first` to the end of the sheet.
QStringList RowsFrom(const Sheet& sheet, int first = 1);

// Every RowText, one to a line.
QString SheetText(const Sheet& sheet);

// Whether no cell holds an infinity or a not-a-number, which would show as 0.
bool AllFinite(const Sheet& sheet);

// The texts of a column in their shortest form, whatever their format.
QStringList ColumnTexts(const Sheet& sheet, int col);

}  // namespace tarvo
