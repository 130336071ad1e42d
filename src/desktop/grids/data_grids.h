// The data grids as the main window and the features see them: an editing copy of the model's tables.
#pragma once

#include <QObject>
#include <QWidget>

#include "desktop/grids/page.h"
#include "desktop/platform/window_events.h"
#include "engine/base/feedback.h"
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

class DataGrids : public QObject {
  Q_OBJECT

 public:
  DataGrids(Model& model, Installation& installation, Feedback& feedback, WindowEvents& events);

  // The widget of a page that holds a data grid; for the header page, just its history grid.
  QWidget* PageWidget(Page page) const;

  // For a new model: lays out and fills every grid, in record order.
  void LoadAllGrids();

  // Fills the grids of those tables from the records again, in the row order they have.
  void Reload(DataTables tables);

  // Follows the header and the mode: unit words, dates, coordinate decimals, locks, lifestyle and extra columns.
  void UpdateLayouts();

  // Stores every edit that the records lack. False when a grid refuses: it has said why and shows the cell.
  bool StorePending();

  // Writes the calculated columns of the facility grid.
  void PutFacResults();

  // The facilities whose rows are highlighted.
  Members HighlightedFacilities() const;

 signals:
  void PageWanted(tarvo::Page page);
  void RecordsStored();
};

}  // namespace tarvo
