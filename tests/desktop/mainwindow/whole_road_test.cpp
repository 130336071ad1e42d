// An analyst's day from end to end, by hand.
#include "desktop/grids/facility_columns.h"
#include "desktop/grids/sector_columns.h"
#include "support/desktop/driver.h"

namespace tarvo {
namespace {

using testing::IsEmpty;

// Column numbers in the sector grid and the facility grid, in that order.
constexpr int kSectorPop = 4, kYearlyScripts = 3;

// The append command works on the focused grid and is not told the row. The caller must pass the
// number that the new row will get, so rows have to be added in order from 1. Return ends the edit
// of each cell.
void AppendRow(Driver& app, const QString& grid, int row, const std::vector<std::pair<int, QString>>& cells) {
  app.Focus(grid);
  app.Run("mnuEGAppendRow");
  for (const auto& [col, text] : cells) {
    app.TypeInCell(grid, row, col, text);
    app.Key(Qt::Key_Return);
  }
}

TEST(WholeRoad, FromNothingToASavedMarket) {
  Driver app;
  app.Run("mnuFNewModel", {app.Clicking("cmdOK")});
  for (const int row : OneTo(3)) {
    AppendRow(app, "spsector1", row,
              {{SecCol::kKey, QString::number(row)},
               {kSectorPop, "1000"},
               {SecCol::kPCE, "10"},
               {SecCol::kLongitude, "-90"},
               {SecCol::kLatitude, "40.00" + QString::number(row)}});
  }
  // Twins, as far to the west of the sectors as to the east.
  for (const auto& [row, longitude] : {std::pair(1, "-90.0078125"), {2, "-89.9921875"}}) {
    // The stores stand 1/128 degree on either side of -90, a fraction that binary numbers hold
    // exactly, so neither is nearer. Three sectors of 1,000 people at 10 scripts make 30,000, or
    // 15,000 for each twin.
    AppendRow(app, "spfacil1", row,
              {{FacCol::kKey, QString::number(row)},
               {kYearlyScripts, "9000"},
               {FacCol::kDraw, "90"},
               {FacCol::kCurve, "50"},
               {FacCol::kLongitude, longitude},
               {FacCol::kLatitude, "40"},
               {FacCol::kTotalArea, "900"},
               {FacCol::kSalesArea, "900"}});
  }
  app.Key(Qt::Key_F2);
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  app.Run("mnuFSaveAs", {Enter(app.Sample("first.bal"))});

  app.Open("first.bal");
  ASSERT_EQ(app.Data().FacVolume.size(), 2);
  EXPECT_NEAR(app.Data().FacVolume[1], 15000, 15);
  EXPECT_NEAR(app.Data().FacVolume[2], 15000, 15);
}

TEST(WholeRoad, FromBalanceToAForecastAndBackAfterQuitting) {
  Driver app;
  app.Open("town.bal");
  const float perCapita = app.Data().Sectors[1].PCE;
  // Typed before the change of mode, 77 has to come back as BalDraw. The 60 typed afterwards has
  // to come back as Draw.
  app.TypeInCell("spfacil1", 39, FacCol::kDraw, "77");
  app.Key(Qt::Key_F2);
  app.Key(Qt::Key_F1);
  app.Click("cmdMode", {Yes()});
  app.Choose("CmbMktMonth", 10);
  app.Type("txtMktYear", "2010");
  app.Type("txtInflation", "10");
  app.SelectCell("spfacil1", 2, FacCol::kKey);
  app.Run("mnuCalcCloseFac");
  app.TypeInCell("spfacil1", 39, FacCol::kDraw, "60");
  // The 60 is still an open edit here, so quitting must store it before the model is saved.
  app.Run("mnuFQuit", {Yes(), Enter(app.Sample("next.p1")), Yes()});

  // A second main window stands for the next start of the program. The newest recent file comes
  // first, so entry 0 is the forecast just saved and town.bal is the other.
  Form1 next;
  ASSERT_TRUE(next.StartUp(app.Path("")));
  ASSERT_THAT(next.Work().Recent().Paths(), testing::SizeIs(2));
  next.Work().MenuAction("mnuFModelFile_0").trigger();
  const Model& model = next.Work().Data();
  ASSERT_TRUE(model.InTactics());
  EXPECT_EQ(model.ModelHdr.MarketMonths, 12);
  EXPECT_FLOAT_EQ(model.Sectors[1].PCE, perCapita * 1.1f);
  EXPECT_EQ(model.Facilities[39].Draw, 60);
  EXPECT_EQ(model.Facilities[39].BalDraw, 77);
  EXPECT_TRUE(model.FacClosed(2));
}

}  // namespace
}  // namespace tarvo
