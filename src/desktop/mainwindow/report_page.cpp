/*
 * Shows one report sheet in a grid, with buttons to print, export and rearrange it. Each button
 * first commits the cell being edited and then runs its command through the workspace. Sheets
 * arrive by the workspace's signal, and a replaced model empties the grid.
 */
#include "desktop/mainwindow/report_page.h"

#include <QMenu>

#include "desktop/mainwindow/print_commands.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/save_as_question.h"
#include "engine/base/failure.h"
#include "engine/sheet/tab_text.h"

namespace tarvo {
namespace {

constexpr double kBlankColumnWidth = 0.2;

}  // namespace

ReportPage::ReportPage(Workspace& work) : work_(work), report_(new Grid("spReport")) {
  const auto button = [this](const QString& name, const QString& caption, const Workspace::Command& command) {
    return Button(name, caption, [this, name, command] {
      // When the edit is refused, the command does not run, so it never works on a half-typed
      // cell.
      if (report_->CommitEdit()) work_.Run(u' ' + name + " - Error # ", command);
    });
  };
  QPushButton* print = button("cmdPrint", "Print", [this] { PrintReport(work_, *report_); });
  setLayout(Stack({Across({print, button("cmdWriteToXLSFile", "Write to xls File", [this] { WriteToXlsFile(); }),
                           button("cmdWriteToTabFile", "Write to tab File", [this] { WriteToTabFile(); }),
                           button("cmdDelCol", "Del Col", [this] { DeleteColumn(); }),
                           button("cmdAddCols", "Add blank columns", [this] { AddBlankColumns(); }), kStretch}),
                   report_}));
  setFocusProxy(print);

  // The pointer leads to a parameter of Workspace::ShowReport, which lives only during the signal,
  // so this slot must run directly. It also moves the contents out, and a receiver connected later
  // would find them gone.
  connect(&work, &Workspace::ReportReady, this, [this](Sheet* sheet) { report_->SetSheet(std::move(*sheet)); });
  connect(&work, &Workspace::ModelReplaced, this, [this] { report_->SetSheet({}); });
  connect(report_, &Grid::MenuRequested, this,
          [this](const QPoint& position) { work_.MenuAction("mnuEdit").menu()->popup(position); });
}

void ReportPage::WriteToXlsFile() {
  const auto path = GetSaveAsFileName(ExportKind::Spreadsheet, work_.DefaultFolder());
  if (!path) return;
  // The report's code in the name keeps the logs of different reports of one model apart.
  const QString log = work_.ModelPath().isEmpty() ? "log.log" : work_.ModelStem() + work_.ReportCode() + ".log";
  if (ExportToExcel(report_->Cells(), HeadingRow::Without, *path, log)) ShowMessage("Report written to file " + *path);
}

void ReportPage::WriteToTabFile() {
  const auto path = GetSaveAsFileName(ExportKind::Tab, work_.DefaultFolder());
  if (!path) return;
  try {
    WriteTabFile(*path, report_->Cells());
  } catch (const Failure& failure) {
    // Caught here so that this message appears and the one about success does not.
    return ShowMessage(" error saving tab report file  \n\n" + QString(failure.what()));
  }
  ShowMessage("Report written to file " + *path);
}

void ReportPage::DeleteColumn() {
  const auto block = report_->LastBlock();
  if (!block) return;
  report_->Edit([col = block->col](Sheet& sheet) {
    sheet.DeleteColumn(col);
    // With two frozen columns, deleting column 2 leaves one frozen, while deleting column 3 leaves
    // both.
    if (col <= sheet.look.frozenColumns) --sheet.look.frozenColumns;
  });
}

void ReportPage::AddBlankColumns() {
  report_->Edit([](Sheet& sheet) { sheet.SpaceColumns(kBlankColumnWidth); });
  // The selection would now lie on other columns than were chosen.
  report_->clearSelection();
}

}  // namespace tarvo
