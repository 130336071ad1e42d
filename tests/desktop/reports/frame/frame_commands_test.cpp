/*
 * Runs the trade area, store, sector and neighborhood reports from their menu items on a market
 * whose totals are easy to work out by hand. Expected rows are looked up by their text in the
 * report sheet, since their place depends on the report. The neighborhood tests work inside the
 * open dialog, where Produce fills both boxes and asks for the report. The others pass their
 * answers along with the menu item.
 */
#include "desktop/reports/frame/frame_commands.h"

#include <QComboBox>

#include "desktop/grids/facility_columns.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"

namespace tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Two stores and four sectors, one of them without people. The second store has no size.
Market Village() {
  Market market;
  market.Store(0, 0);
  market.Store(0, 0, "Kiosk").TotalArea = 0;
  // All sectors lie one mile from the stores. Each person stands for a demand of 10, so 6,000
  // people make a potential of 60,000.
  for (const std::int16_t people : {1000, 2000, 0, 3000}) market.Area(0, 1, people).Demographics.AvgHHSize = 250;
  market.SectorGroups[3] = "1-2";
  return market;
}

class FrameReports : public testing::Test {
 protected:
  FrameReports() { app.Load(Village()); }

  void Produce(const QString& sectors, const QString& facilities, const QList<Reply>& replies = {}) {
    // The text is set directly, as if typed, and need not be one of the entries in the list.
    User::Find<QComboBox>("CmbSec").setEditText(sectors);
    User::Find<QComboBox>("CmbFac").setEditText(facilities);
    app.Click("CmdRpt", replies);
  }

  Driver app{BindFrameReports};
};

TEST_F(FrameReports, EachComesFromItsMenuItemUnderItsCodeAndLeavesTheModelAlone) {
  struct Case {
    QString menuItem;
    QList<Reply> replies;
    QString code, row;
  };
  // Done before the copy, so that the comparison at the end sees just what the reports themselves
  // change.
  ASSERT_TRUE(app.Work().PrepareReport(""));
  const Model before = app.Data();
  for (const Case& c : {
           Case{"mnuRptTATotals", {}, "B1", "|Potential||60,000"},
           Case{"mnuRptSectorSummary", {Enter("&sg3")}, "B3", "Totals|3,000||30,000||0"},
           Case{"mnuRptStores", {Enter("*")}, "B2", "|Total||20,000||1,000"},
           Case{"mnuRptTradeAreaDataFacility", {Enter("2"), Enter("1.5")}, "TAF", "2|Kiosk|10,000||1.67|1|6,000"},
           Case{"mnuRptTradeAreaDataSector", {Enter("3-4")}, "TA", "Totals||3,000|3,000||3,000"},
           Case{"mnuRptTrdAreaDataByCensusTract", {}, "B10", "Totals|6,000|6,000"},
           Case{"mnuRptNeighborhood", {app.Clicking("CmdRpt")}, "BNH", "Neighborhood = *"},
       }) {
    SCOPED_TRACE(c.menuItem.toStdString());
    app.Run(c.menuItem, c.replies);
    EXPECT_EQ(app.ShownPage(), Page::Report);
    EXPECT_EQ(app.Work().ReportCode(), c.code);
    EXPECT_THAT(SheetText(app.Report()), HasText(c.row));
    EXPECT_TRUE(AllFinite(app.Report()));
  }
  EXPECT_TRUE(app.Data() == before);
}

TEST_F(FrameReports, ARefusedRadiusIsAskedAgainAndCancelKeepsTheReportBefore) {
  app.Run("mnuRptTATotals");
  // Both 0 and a text are refused with the same message. Retry leads back to the radius and not to
  // the choice of stores.
  app.Run("mnuRptTradeAreaDataFacility", {Enter("*"), Enter("0"), Retry(), Enter("far"), Press(QMessageBox::Cancel)});
  EXPECT_EQ(app.TakeMessages().count("The radius must be a nonzero number."), 2);
  // FindRow gives 0 for a text that is not there. The totals are still found, so the cancelled
  // report has not cleared the sheet.
  EXPECT_NE(FindRow(app.Report(), "TRADE AREA TOTALS"), 0);
}

TEST_F(FrameReports, InTacticsThePopulationsAreBroughtToTheMarketDateFirst) {
  Market market = Village();
  market.ModelMode = Mode::Tactics;
  market.ModelHdr.MarketMonths = 12;
  // The sector without people gains 500, so the total goes from 6,000 to 6,500, a growth of 8.33
  // percent.
  market.Sectors[3].Pop2 = 500;
  // The populations were changed by hand and have to be marked, so that the report brings them up
  // to date before it adds them.
  market.MarkStale(Stale::Populations);
  app.Load(market);
  app.Run("mnuRptTrdAreaDataByCensusTract");
  EXPECT_EQ(RowWith(app.Report(), "Totals"), "Totals|6,000|6,500");

  app.Run("mnuRptTATotals");
  EXPECT_EQ(app.Work().ReportCode(), "T1");
  EXPECT_EQ(RowWith(app.Report(), "Population"), "|Population|6,000|6,500|8.33");
}

TEST_F(FrameReports, InTacticsTheMarketIsCheckedAgainstFreshVolumes) {
  Market market = Village();
  market.ModelMode = Mode::Tactics;
  app.Load(market);
  app.Run("mnuRptTATotals");
  // Halves the potential from 60,000 to 30,000 after volumes have already been calculated once.
  // Checking the market with those earlier volumes could raise a message that the fresh ones do
  // not.
  for (Sector& sector : app.Data().Sectors) sector.PCE /= 2;
  // The sectors were written directly, past the grid, so the application must be told that its
  // results no longer hold.
  app.Work().TablesChanged(DataTable::Sectors, Stale::Results);
  app.Run("mnuRptTATotals");
  EXPECT_THAT(app.TakeMessages(), testing::IsEmpty());
  // The stores now take the whole 30,000, which is 50 percent above the base of 20,000.
  EXPECT_EQ(RowWith(app.Report(), "Facility Scripts"), "|Facility Scripts|20,000|30,000|50.00");
}

TEST_F(FrameReports, AnAreaStillBeingTypedIsTheSizeThatTheReportIsCalculatedWith) {
  for (const SizeBasis basis : {SizeBasis::TotalArea, SizeBasis::SalesArea}) {
    Market market = Village();
    market.ModelHdr.SizeKey = basis;
    for (Facility& facility : market.Facilities) {
      facility.Long = facility.Lat = 1;  // The grid refuses a position of 0.
      facility.SalesArea = 1000;
      facility.TotalArea = 3000;
    }
    app.Load(market);
    app.Run("mnuRptTATotals");
    const float before = app.Data().FacVolume[2];
    // No Return follows, so the cell is still being edited when the report starts. The new size
    // goes up from 1,000 for the sales area but down from 3,000 for the total area.
    app.TypeInCell("spfacil1", 2, basis == SizeBasis::SalesArea ? FacCol::kSalesArea : FacCol::kTotalArea, "2000");
    app.Run("mnuRptStores", {Enter("2")});
    // Sales of 10,000 over the typed 2,000 give 5.00 under either basis.
    EXPECT_THAT(RowWith(app.Report(), "Kiosk"), HasText("|10,000|5.00|2,000|"));
    // The volume must follow the size: it rises for the sales area and falls for the total area.
    // The line after this one rules out that it merely stayed the same.
    EXPECT_EQ(app.Data().FacVolume[2] > before, basis == SizeBasis::SalesArea);
    EXPECT_NE(app.Data().FacVolume[2], before);
  }
}

TEST_F(FrameReports, ANeighborhoodPickedFromTheGroupsIsNamedByItsDefinition) {
  app.Run("mnuRptNeighborhood", {[this](QDialog&) {
            app.Choose("CmbSec", 2);
            EXPECT_EQ(User::Find<QComboBox>("CmbSec").currentText(), "SG3 - 1-2");
            app.Click("CmdRpt");
          }});
  EXPECT_THAT(RowWith(app.Report(), "Acme"), HasText("100.00|30,000"));
  // The report shows the sectors of the group, not its number, so it can be read without the list
  // of groups.
  EXPECT_NE(FindRow(app.Report(), "Neighborhood = 1-2"), 0);
}

TEST_F(FrameReports, ARefusedNeighborhoodStaysInItsDialogAndClosingThatWritesNothing) {
  app.Run("mnuRptNeighborhood", {[this](QDialog& dialog) {
            Produce("SGx", "*", {Retry()});
            // A group that is typed with its ampersand is refused here even though group 3 exists;
            // the test before takes it from the list.
            Produce("&SG3", "*");
            Produce("1-2", "fgx", {Press(QMessageBox::Cancel)});
            EXPECT_EQ(dialog.focusWidget()->objectName(), "CmbFac");
            // One known store does not rescue the list: a single name that is not found refuses
            // all of it.
            Produce("1-2", "1,Nobody");
            EXPECT_TRUE(dialog.isVisible());
            dialog.close();
          }});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("SGx is not a valid sector designation", "&SG3 is an invalid sector group definition.",
                          "fgx is not a valid factor designation", "Facility name NOBODY not found"));
  EXPECT_NE(app.ShownPage(), Page::Report);
}

TEST_F(FrameReports, ANeighborhoodWithoutPotentialOrStoresAboveTheCutoffSaysSo) {
  // Sector 3 has no people and therefore no potential to divide by.
  app.Run("mnuRptNeighborhood", {[this](QDialog&) { Produce("3", "*"); }});
  EXPECT_THAT(app.TakeMessages(), Contains(HasText("zero neighborhood potential")));
  EXPECT_NE(app.ShownPage(), Page::Report);

  app.Work().System().SysSettings.MSCutoff = 2.5f;
  // The Kiosk has no size and so no share that could pass the cutoff.
  app.Run("mnuRptNeighborhood", {[this](QDialog&) { Produce("*", "2"); }});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("Non of the facilities chosen were above the market share cutoff of 2.5"));
  // The sheet ends with row 4: no store has been written to it.
  EXPECT_EQ(app.Report().Used().row2, 4);
}

}  // namespace
}  // namespace tarvo
