// The data grids as the main window and the features see them: an editing copy of the model's tables.
#pragma once

#include <QObject>
#include <QWidget>
#include <memory>
#include <vector>

#include "desktop/grids/page.h"
#include "desktop/platform/windows/window_events.h"
#include "engine/base/feedback.h"
#include "engine/model/designation.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

enum class DataTable {
  Facilities = 1 << 0,
  Sectors = 1 << 1,
  Barriers = 1 << 2,
  Overrides = 1 << 3,
  SisterPairs = 1 << 4,
  Groups = 1 << 5,
  Surveys = 1 << 6,
  Sites = 1 << 7,
  History = 1 << 8,
  Forecasts = 1 << 9,
};
using DataTables = QFlags<DataTable>;
Q_DECLARE_OPERATORS_FOR_FLAGS(DataTables)

class DataGrid;
class FacilityGrid;
class Grid;
class GroupGrid;
class KeyedGrid;

class DataGrids : public QObject {
  Q_OBJECT

 public:
  DataGrids(Model& model, Installation& installation, Feedback& feedback, WindowEvents& events);
  ~DataGrids() override;

  // The widget of a page that holds a data grid; for the header page, just its history grid.
  // It hands the focus on to the control where work on the page begins.
  QWidget* PageWidget(Page page) const;

  // For a new model: lays out and fills every grid, in record order.
  void LoadAllGrids();

  // Fills the grids of those tables from the records again, in the row order they have.
  void Reload(DataTables tables);

  // Follows the header and the mode: unit words, dates, coordinate decimals, locks, lifestyle and extra columns.
  void UpdateLayouts();

  // Stores every edit that the records lack. False when a grid refuses: it has said why and shows the cell.
  bool StorePending();

  // As StorePending, but leaves one grid's edits as they are.
  bool StoreAllBut(const DataGrid& spared);

  // Checks and stores a page's grid even if it is unchanged. True for a page without one.
  bool Store(Page page);

  // Writes the calculated columns of the facility grid; or loads the grid again with them.
  void PutFacResults();
  void ReloadFacilitiesWithResults();

  // Null where the page has no data grid.
  DataGrid* GridOf(Page page) const;
  Grid* ViewOf(Page page) const;

  // For work on the rows themselves (keyed_grid.h): View().Cells() has the headings, kinds, ranges and values,
  // RecordOf names a row's record, and AppendRows, Write and Store edit as the user would.
  KeyedGrid& Rows(GroupKind kind) const;
  FacilityGrid& Facilities() const;
  KeyedGrid& Sectors() const { return Rows(GroupKind::Sectors); }
  GroupGrid& Groups(GroupKind kind) const;

  // The data grid that `control` is the view of, or null.
  DataGrid* GridShownBy(const QWidget* control) const;

  void ShowSurveyImport();

 signals:
  void PageWanted(tarvo::Page page);
  void RecordsStored();
  void FieldWanted(const QString& name);  // A field of the header page.
  void EditMenuWanted(const QPoint& globalPosition);

 private:
  struct AllGrids;

  void Install(Page page, DataTable table, DataGrid& grid);
  void ConnectGrids();
  bool StoreChanged(const DataGrid* spared);

  struct Placed {
    Page page;
    DataTable table;
    DataGrid* grid;
    QWidget* widget;
  };

  WindowEvents& events_;
  std::unique_ptr<AllGrids> grids_;
  std::vector<Placed> placed_;
};

}  // namespace tarvo
