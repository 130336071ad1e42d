/*
 * Checks five facility reports by building each sheet from a tiny market and reading it back row
 * by row, with bars between the cells. A test first adjusts the shared fixture's stores, then
 * calculates the market if the report needs a forecast, and only then builds the sheet, because
 * the report reads the market as it stands at that moment. Rows, stores and sectors are counted
 * from 1. Keys are held in hundredths, so 1250 is shown as 12.5.
 */
#include "engine/analysis/competitor_info.h"
#include "engine/analysis/three_year_growth.h"
#include "engine/calc/market.h"
#include "engine/reports/facility/alignment_report.h"
#include "engine/reports/facility/basis_of_sales_report.h"
#include "engine/reports/facility/competitor_report.h"
#include "engine/reports/facility/multi_location_report.h"
#include "engine/reports/facility/three_year_report.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// Two like stores on one spot, which share a sector's 10,000 scripts.
class FacilityReports : public testing::Test {
 protected:
  FacilityReports() {
    market.Store(1, 1, "main");
    market.Store(1, 1, "Main").Key = 1250;
    market.Area(1, 1);
  }

  // Hands back the fixture's own market, not a copy, so a store changed after this call leaves the
  // results out of date until the next call.
  const Model& Calculated(Mode mode) {
    market.ModelMode = mode;
    CalcMkt(market, silent);
    return market;
  }

  // The market is calculated before CalcBasisOfSales works on it. The calculation and the report
  // get the same strategy, so that figures and columns cover the same years.
  Sheet Basis(const BasisOfSalesRequest& request, std::int16_t years) {
    const ForecastStrategy strategy{.Years = years, .EndFactor = {{1, 3, 4}}};
    const Model& model = Calculated(Mode::Tactics);
    return RptBasisOfSales(model, request, CalcBasisOfSales(model, request, strategy, silent), strategy);
  }

  Market market;
  NoFeedback silent;
};

// With its image 1, 3 and 4 times the other's, the store has a half, three quarters and four fifths.
TEST_F(FacilityReports, BasisOfSalesListsARelatedStoreOnceAndAgreesWithItsSummaryRow) {
  // With a draw of 50, trade area scripts are half of sales: 5,000 make 10,000 in the first year,
  // and 8,000 make 16,000 in all.
  market.Facilities[1].Draw = 50;
  // The list names store 2 twice and the store itself once, yet the total equals the single row
  // for 12.5. The percentages there fit the 2,000 scripts left to store 2 at the end: -5,000 /
  // 2,000 is -250%.
  const Sheet sheet = Basis({.BosFac = 1, .related = {2, 1, 2}}, 10);
  EXPECT_EQ(RowText(sheet, 4), "|Map Key   1|Mar 2009|Percent|Mar 2010|Mar 2011|Sales|Percent");
  EXPECT_EQ(RowText(sheet, 6), "|Related Stores|5,000|50.00|2,500|500|8,000|50.00");
  EXPECT_EQ(RowText(sheet, 13), "|Total|10,000|100.00|5,000|1,000|16,000|100.00");
  EXPECT_EQ(RowText(sheet, 14), "|Cumulative|10,000||15,000|16,000");
  EXPECT_EQ(RowText(sheet, 19), "12.5|Main|-5,000|-250.00|-2,500|-500|-8,000|-400.00");
  EXPECT_EQ(RowText(sheet, 21), "|Total|-5,000|-250.00|-2,500|-500|-8,000|-400.00");
  EXPECT_EQ(RowText(sheet, 22), "|Cumulative|-5,000||-7,500|-8,000");
}

TEST_F(FacilityReports, BasisOfSalesShowsOnlyTheStrategysYears) {
  market.Store(1, 1).Closed = true;
  const Sheet one = Basis({.BosFac = 1}, 1);
  EXPECT_EQ(RowText(one, 6), "|Competition|5,000|100.00");
  EXPECT_EQ(one.Rows(), 13);

  // Replacing store 3 turns the first year's 5,000 into existing sales, so competition supplies
  // only the later 2,500, and 5,000 of 7,500 is 66.67%. The third year's column shrinks to a width
  // of 1.
  const Sheet two = Basis({.BosFac = 1, .BosReplaceFac = 3}, 2);
  EXPECT_EQ(RowText(two, 6), "|Existing Sales|5,000|100.00|||5,000|66.67");
  EXPECT_EQ(RowText(two, 7), "|Competition|0|0.00|2,500||2,500|33.33");
  EXPECT_EQ(two.ColumnAt(6).width, 1);

  EXPECT_EQ(RowText(Basis({.BosFac = 1, .related = {3}}, 2), 19), "3|Acme|0||0||0");
}

TEST_F(FacilityReports, CompetitorsAreListedWithTheirRatingsAndCountedAsOftenAsNamed) {
  Facility& store = market.Facilities[2];
  store.Closed = true;
  store.SalesArea = 400;
  store.ScriptCnt = 150;
  store.AvgScript = 20;
  store.DriveThru = -1;
  store.Operation = 1, store.IntCond = 2, store.GenMerch = 3, store.RxRating = 4, store.Grocery = 5;
  store.Extra.Address = "1 Elm St", store.Hours = "8-22", store.RxHours = "9-18";
  // The capital M sorts first, which puts both entries for store 2 ahead of store 1. The repeat is
  // kept and counts again in the totals.
  const Members byName = SortedByName(market, {2, 1, 2});
  EXPECT_EQ(byName, Members({2, 2, 1}));

  const Sheet sheet = RptCompInfo(Calculated(Mode::Balance), byName);
  EXPECT_EQ(RowText(sheet, 7),
            "12.5|Main|1,000|400|10,000|150|$20.00|$3,000|30.0|0|0|Yes|0|1|0|2|0|0|0|3|4|0|0|5||8-22");
  EXPECT_EQ(RowText(sheet, 8), "|1 Elm St" + QString(24, u'|') + "9-18");
  EXPECT_EQ(RowText(sheet, 16), "|Totals:|3,000|1,800|30,000|300||$6,000");
  // Averages are taken from the totals: $6,000 over 300 scripts is $20.00, even though store 1
  // adds no scripts.
  EXPECT_EQ(RowText(sheet, 17), "|Averages:|1,000|600||100|$20.00|$2,000|20.0");
  EXPECT_EQ(RowText(sheet, 18), "|$/SF:|10.00|16.67");
  EXPECT_EQ(RowText(sheet, 19), "|Total Stores = 3");
  EXPECT_EQ(sheet.Rows(), 20);
  EXPECT_TRUE(sheet.FormatAt(13, 5).HasBorder(Edge::Bottom));
}

TEST_F(FacilityReports, CompetitorsWithoutFiguresDivideByNothing) {
  // Only the key is set, so areas, volume and scripts are zero just where the averages would
  // divide by them.
  market.Facilities[1] = {.Key = 100};
  market.ModelHdr.SizeUnit = AreaUnit::SquareMetres;
  const Sheet sheet = RptCompInfo(Calculated(Mode::Balance), {1});
  EXPECT_EQ(RowText(sheet, 11), "|Averages:|0|0||0||$0|0.0");
  EXPECT_EQ(RowText(sheet, 12), "|$/SM:|0.00|0.00");
  EXPECT_TRUE(AllFinite(sheet));
}

// The second store has the better image, but a quarter of the scripts, a seventh of those from the trade area and,
// with all eleven ratings counted, all the points.
TEST_F(FacilityReports, AlignmentSetsTheTwoRanksSideBySide) {
  // No market calculation runs here, so observed volumes decide. Store 2's 10,000 against an
  // average of 20,000 gives 50.00, and its 5,000 from the trade area against 17,500 gives 28.57.
  market.Facilities[1].ObsVol = 30000;
  Facility& store = market.Facilities[2];
  store.Image = 120;
  store.Draw = 50;
  store.Grocery = 4;
  const Sheet sheet = RptImagePerform(market, AlignFacilities(market, RatingSet::Eleven));
  EXPECT_EQ(sheet.look.orientation, Orientation::Landscape);
  EXPECT_EQ(RowText(sheet, 4),
            "Index|Rank|Image|Rank|Diff|Key|Store|Size|Draw|Curve|Radius|Scripts|Index|Obs S/SF||Index|TA Scpt|Index|"
            "TA S/SF||Index|Ops|Ext|Int|otc|hbc|cos|gen|Rx|sea|snk|grc|Pts|Index");
  EXPECT_EQ(RowText(sheet, 6),
            "1,428.57|2|120.00|1|1|12.5|Main|1,000|50|50|0|10,000|50.00|10.00|50.00|50.00|5,000|28.57|5.00|28.57|28.57|"
            "0|0|0|0|0|0|0|0|0|0|4|4|200.00");
  EXPECT_EQ(RowText(sheet, 9),
            "4,000.00||220.00|||||2,000||||40,000|200.00||200.00|200.00|35,000|200.00||200.00|200.00" +
                QString(12, u'|') + "4|200.00");
  EXPECT_EQ(RowText(sheet, 10),
            QString(11, u'|') + "20,000||20.00|100.00||17,500||17.50|100.00" + QString(13, u'|') + "2");
}

TEST_F(FacilityReports, ThreeYearGrowthAveragesOnlySeveralFacilities) {
  market.ModelHdr.Inflation = 3.5;
  // Both stores get 5,000 scripts, which a draw of 50 turns into 10,000 for store 2, hence the
  // average of 7,500. Only the factors move later years: 10,000 x 1.04 is 10,400, and inflation is
  // merely quoted below the table.
  market.Facilities[2].Draw = 50;
  const Model& model = Calculated(Mode::Tactics);
  const ForecastStrategy strategy{
      .Years = 3, .EndFactor = {{1, 1.04f, 1.08f}}, .CalcMeth = ForecastMethod::ScaleVolume};
  const auto report = [&](const Members& facilities) {
    return RptGrowth3YrMulti(model, ForecastThreeYears(model, strategy, facilities, silent));
  };
  const Sheet both = report({2, 1});
  EXPECT_EQ(RowText(both, 4), "Facility|||----Mar|2009----|----Mar|2010----|----Mar|2011----");
  EXPECT_EQ(RowText(both, 7), "12.5||Main|10,000|10.00|10,400|10.40|10,800|10.80|50.00|100");
  EXPECT_EQ(RowText(both, 10), "||Averages|7,500|7.50|7,800|7.80|8,100|8.10||100");
  EXPECT_EQ(RowText(both, 11), "Inflation is 3.5%");

  const Sheet one = report({1});
  EXPECT_EQ(FindRow(one, "Averages"), 0);
  EXPECT_EQ(FindRow(one, "Inflation is 3.5%"), 10);
}

TEST_F(FacilityReports, MultiLocationNamesItsUnitsAndAddsABlockForEachChain) {
  market.ModelHdr.DistUnit = DistanceUnit::Kilometres;
  market.ModelHdr.SizeUnit = AreaUnit::SquareMetres;
  // The heading repeats these texts as typed, 1.0 included, without the outer blanks.
  const SiteSearchEntries typed{.border = "1.0", .exclusionDistance = "2", .exclusionGroup = " 1 "};
  SiteSearch search{.MultiLocSpacing = 0.625,
                    .exclusionGroup = {1},
                    .MultiLocImage = {.chain = "Main"},
                    .MultiLocCurve = {40},
                    .MultiLocRadius = 2,
                    .MultiLocSize = 900};
  const std::vector<TestSite> sites(2, {{-84.5, 39.25}, {52.4f, 1}, {105.5, 2}, 4000, 5000});
  const Sheet byImage = RptMultiLoc(market, typed, search, sites);
  EXPECT_EQ(RowText(byImage, 3), "Draw=0|Image=0|Curve=40|Radius=2|Size=900 SqMt");
  EXPECT_EQ(RowText(byImage, 4), "Spacing = 0.625 mi.|Bor Size = 1.0 km.|Excl Dist = 2 km.|Excl Grp = 1");
  EXPECT_EQ(RowText(byImage, 8), "1000|Test Site||-84.500000|39.250000|12.5|Main|100.00|105.50");

  search.MultiLocDraw = 80;
  // Chain names differ by case: main finds store 1 and Main finds store 2. The curve's block comes
  // before the image's, and setting a draw also fills the volume column.
  search.MultiLocCurve.chain = "main";
  EXPECT_EQ(RowText(RptMultiLoc(market, typed, search, sites), 9),
            "1001|Test Site|5,000|-84.500000|39.250000|1|main|50|52|12.5|Main|100.00|105.50");
  EXPECT_EQ(RptMultiLoc(market, typed, search, {}).Rows(), 7);
}

}  // namespace
}  // namespace tarvo
