// The main window on a market of three stores and four sectors.
#pragma once

#include "desktop/grids/facility_columns.h"
#include "desktop/grids/sector_columns.h"
#include "desktop/platform/spreadsheet/grid.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"

namespace tarvo {

using testing::ElementsAre;
using testing::IsEmpty;

inline const QString kFacilities = "spfacil1";
inline const QString kSectors = "spsector1";

// A test changes `market` first and then calls Start. Data() is the model behind the window, where
// stored edits arrive. Tests that call Start in a loop rely on it to begin again from `market`,
// without the last round's edits.
class GridTest : public testing::Test {
 protected:
  GridTest() {
    // Records hold keys in hundredths and the grids show them in units: store 2 has the key 200 in
    // the model.
    market.Store(1, 1, "Cedar");
    market.Store(2, 1, "Acme");
    market.Store(3, 2, "Birch");
    for (const int x : OneTo(4)) market.Area(x, 2);
  }

  // Opens `market` as the test has set it up, calculated.
  void Start(Mode mode = Mode::Balance) {
    market.ModelMode = mode;
    app.Load(market);
    app.Work().Recalculate();
  }

  Model& Data() { return app.Data(); }

  // Types and confirms.
  void Put(const QString& grid, int row, int col, const QString& text) {
    // TypeInCell leaves the cell open and Return confirms it. Tests of an unconfirmed entry call
    // TypeInCell alone.
    app.TypeInCell(grid, row, col, text);
    app.Key(Qt::Key_Return);
  }
  void PutRow(const QString& grid, int row, const QStringList& texts) {
    for (int col = 1; const QString& text : texts) Put(grid, row, col++, text);
  }
  void Empty(const QString& grid, int row, int col) {
    app.SelectCell(grid, row, col);
    app.Key(Qt::Key_Delete);
  }
  void Highlight(const QString& grid, const std::vector<Block>& blocks) {
    app.SelectCell(grid, blocks.front().row, blocks.front().col);
    View(grid).clearSelection();
    for (const Block& block : blocks) View(grid).Select(block);
  }

  // As before any command.
  bool Store() {
    const bool stored = app.Work().CheckLast();
    app.Settle();
    return stored;
  }

  // Runs Store itself and expects exactly one message, so a caller takes any earlier messages
  // first and does not store beforehand.
  void ExpectRefusal(const QString& grid, CellPos cell, const QString& message) {
    EXPECT_FALSE(Store());
    EXPECT_THAT(app.TakeMessages(), ElementsAre(message));
    EXPECT_TRUE(View(grid).hasFocus());
    EXPECT_EQ(std::pair(View(grid).Active().row, View(grid).Active().col), std::pair(cell.row, cell.col));
  }

  static Grid& View(const QString& grid) { return User::Find<Grid>(grid); }
  static QString Shown(const QString& grid, int row, int col) { return Driver::Cells(grid).Shown(row, col); }
  // Joins the rows from top to bottom, so the result also tells the order in which the grid shows
  // its records.
  static QString ColumnText(const QString& grid, int col) {
    QStringList texts;
    for (const int row : OneTo(Driver::Cells(grid).Rows())) texts << Driver::Cells(grid).Text(row, col);
    return texts.join(u' ');
  }

  Market market;
  Driver app;
};

}  // namespace tarvo
