// The window in which the user pairs the fields of a dBase table with the columns of a model grid, and adds its
// records.
#pragma once

#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/spreadsheet/grid.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/exchange/dbase_merge.h"
#include "engine/exchange/field_pairing.h"

namespace tarvo {

class FrmDB : public Window {
 public:
  explicit FrmDB(Workspace& work);

  // Shows the table with nothing paired. The model stays as it is until the records are added. Its templates are
  // looked for beside it, in `folder`, unless the default file path says otherwise.
  void Open(const ImportKind& kind, DbaseTable table, const QString& folder);

  void ApplyTemplate(const QString& path);

  // Closes the window, unless the run stops with a message.
  void AddRecords();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLayout* MakeButtons();
  KeyedGrid& Target() const;

  void ListColumns();
  void ShowPairing();
  void PairWith(int listRow);

  FileQuery TemplateQuery(const QString& title, const QString& name = {}) const;
  void SaveTemplate();
  void LoadTemplate();

  ImportNotes WithStoreRefusals(const GridMerge& merge) const;
  void WriteToGrid(const GridMerge& merge, int maximum);

  Workspace& work_;
  QLabel* modelTitle_;
  Grid* fieldList_;
  Grid* columnList_;
  Grid* records_;

  const ImportKind* kind_ = &kSectorImport;
  DbaseTable table_;
  QString tableFolder_;
  Table<QString> headings_;  // Of every column of the model grid that could be listed.
  Table<int> listed_;        // The column that each row of the column list stands for.
  FieldPairing pairing_;
  std::optional<int> chosenField_;  // It waits for a click on its column.
  RangeCheck rangeCheck_;
};

}  // namespace tarvo
