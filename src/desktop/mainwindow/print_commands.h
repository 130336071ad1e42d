// Puts the pages of the main window on paper or into workbooks.
#pragma once

#include "desktop/mainwindow/page_tabs.h"
#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/spreadsheet/grid.h"
#include "engine/sheet/xls_file.h"

namespace tarvo {

// Print, Print w/o Sort, Print All Input and Save Grid to XLS File.
void BindPrintCommands(Workspace& work, PageTabs& pages, Grid& report);

// The printer dialog, then the report or its selected block.
void PrintReport(Workspace& work, const Grid& report);

// Writes the workbook, and what became of it into the log. False when it failed, which the user has then been told.
bool ExportToExcel(const Sheet& sheet, HeadingRow headings, const QString& path, const QString& logPath);

}  // namespace tarvo
