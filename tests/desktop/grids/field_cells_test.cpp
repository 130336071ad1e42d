// The cells of the grids take their kind, range and width from the rules of their fields, which the engine holds.
#include "desktop/grids/grid_fixture.h"

namespace tarvo {
namespace {

using FieldCells = GridTest;

int ColumnOf(const QString& grid, const QString& heading) {
  const Sheet& cells = Driver::Cells(grid);
  for (const int col : OneTo(cells.Columns())) {
    if (cells.ColumnAt(col).heading == heading) return col;
  }
  ADD_FAILURE() << heading.toStdString();
  return 1;
}

// A number cell over a whole field refuses a fraction as the whole-number cells beside it do, where it rounded in
// silence: 75.5 became 76, and 150.5 became 150.
TEST_F(FieldCells, ACellOverAWholeFieldRefusesAFractionAndTakesAWholeNumber) {
  market.ModelHdr.MaxCorr = 1;
  market.CorrelationSets.Append({.FacKey = 100, .Entries = Table<SurveyEntry>(1)});
  market.CorrelationSets[1].Entries[1].SecKey = 100;
  Start();
  const struct {
    QString grid, heading, fraction, refusal, whole;
  } cases[] = {
      {kFacilities, "parking", "75.5", "Enter a whole number from 0 to 10,000.", "76"},
      {kFacilities, "sales area", "900.5", "Enter a whole number from 0 to 999,999.", "900"},
      {kFacilities, "Rx area", "1200.5", "Enter a whole number from 0 to 999,999.", "1,201"},
      {kFacilities, "A1", "150.5", "Enter a whole number from 1 to 300.", "150"},
      {kFacilities, "checkouts", "2.5", "Enter a whole number from 0 to 100.", "2"},
      {"spcorr", "dot count", "150.5", "Enter a whole number from 0 to 99,999.", "150"},
  };
  for (const auto& [grid, heading, fraction, refusal, whole] : cases) {
    if (grid == "spcorr") app.ShowPage(Page::Correlation);
    const int col = ColumnOf(grid, heading);
    app.TypeInCell(grid, 1, col, fraction);
    app.Key(Qt::Key_Return);
    EXPECT_EQ(View(grid).Refusal(), refusal + "  Esc keeps the old value.") << heading.toStdString();
    app.Key(Qt::Key_Escape);
    Put(grid, 1, col, QString(whole).remove(u','));
    EXPECT_EQ(View(grid).Refusal(), "") << heading.toStdString();
    EXPECT_EQ(Shown(grid, 1, col), whole) << heading.toStdString();
  }
  EXPECT_TRUE(Store());
  const Facility& store = Data().Facilities[1];
  EXPECT_EQ(std::tuple(store.Parking, store.SalesArea, store.TotalArea, store.LifestyleWeights[1], store.Checkouts),
            std::tuple(76, 900, 1201, 150, 2));
  EXPECT_EQ(Data().CorrelationSets[1].Entries[1].DotCount, 150);
}

// Each writable column of the facility and sector grids is over a field of its record, and takes its cells from that
// field's rule: none gives a range or a width of its own.
TEST_F(FieldCells, EveryColumnOverAFieldTakesItsRuleFromTheEngine) {
  Start();
  const auto check = [](const auto& columns, const QStringList& unruled) {
    QStringList found;
    for (const auto& column : columns) {
      if (!column.cell.set) continue;
      if (!column.rule) {
        found << column.heading;
        continue;
      }
      const Format cell = Format().With(column.style);
      const Format rule = Format().With(CellStyle(*column.rule));
      EXPECT_EQ(std::tuple(cell.range, cell.maxLength, cell.wholeText, cell.places),
                std::tuple(rule.range, rule.maxLength, rule.wholeText, rule.places))
          << column.heading.toStdString();
      // A whole number may be shown as a number, and a flag as 0 or 1.
      const bool shownAsNumber = (cell.kind == CellKind::Number && rule.kind == CellKind::Whole) ||
                                 (cell.kind == CellKind::Whole && rule.kind == CellKind::Check);
      if (!shownAsNumber) {
        EXPECT_EQ(cell.kind, rule.kind) << column.heading.toStdString();
      }
    }
    EXPECT_EQ(found, unruled);
  };
  // The alignment writes the IPA rank, a text that the cell shows as a number.
  check(FacilityColumns(Data()), {"IPA"});
  check(SectorColumns(Data()), {});
}

}  // namespace
}  // namespace tarvo
