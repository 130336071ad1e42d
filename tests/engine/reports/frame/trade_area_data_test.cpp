/*
 * Checks the trade area report in its three groupings: by sector, by census tract and by facility.
 * One set of three sectors serves most tests, so the same people can be followed through different
 * weightings. The sector report weighs by current population, the tract report by the census, and
 * the facility report first picks the sectors within a radius. Shares are stored in tenths of a
 * percent and household sizes in hundredths, so 700 is shown as 70.0 and 200 as 2.00.
 */
#include "engine/reports/frame/trade_area_data.h"

#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// Sectors 1 and 2 have 500 and 750 households at the field date, 400 and 500 at the census. Nobody lives in 3.
Market ThreeSectors() {
  Market market;
  market.ModelHdr.StudyLocation = "Oakton";
  market.ModelHdr.ProjNumber = "P-7";

  // Each sector is filled in before the next is added, so no reference is used after the list has
  // grown.
  Sector& first = market.Area(0, 1, 1000);
  first.Pop3 = 1100;
  first.Tract = 1201.5f;
  first.Lifestyle = "B2";
  first.PctCollege = 100;
  first.PctMilitary = 20;
  first.PctOther = 40;
  // The values go in by position: the household size, 200, stands sixth, between the Hispanic
  // share and the two age shares. PctOther is a field of the sector itself.
  first.Demographics = {800, 700, 120, 80, 60, 200, 240, 160, 40000};

  Sector& second = market.Area(2, 0, 3000);
  second.Tract = 1201.5f;
  second.Lifestyle = "C1";
  second.Demographics = {.CensusPop = 2000, .PctWhite = 300, .AvgHHSize = 400, .MedHHInc = 60000};

  // The extreme 99.9% and the income of 1,000 would show up in the averages if a sector without
  // people carried weight.
  market.Area(9, 9, 0).Demographics = {.PctWhite = 999, .AvgHHSize = 250, .MedHHInc = 1000};
  return market;
}

TEST(TradeAreaBySector, WeighsSharesByPeopleAndIncomeByHouseholds) {
  // White is (70 x 1,000 + 30 x 3,000) / 4,000 = 40.0. Household size is 4,000 people over 1,250
  // households, 3.20, and income is (500 x 40,000 + 750 x 60,000) / 1,250 = 52,000.
  const Sheet sheet = RptTradeAreaBySector(ThreeSectors(), {1, 2, 3});
  EXPECT_EQ(SheetText(sheet), R"(|||||Trade Area Data by Sector - Oakton
|||||March 2009 - P-7

|||||||1990|1990|2000|2000|2000|2000|2000|1990|1990|1990|1990
|Census|2000|Est. 2009|% Growth|Est. 2012|% Growth|%|%|%|%|%|%|%|%|%|Avg.|Median
Sector|Tract|Pop.|Pop.|2000-2009|Pop.|2009-2012|College|Military|White|Black|Asian|Other|Hisp.|<18|>65|Hhld Size|Income

1|1201.50|800|1,000|25.0|1,100|10.0|10.0|2.0|70.0|12.0|8.0|4.0|6.0|24.0|16.0|2.00|40,000
2|1201.50|2,000|3,000|50.0|3,000|0.0|0.0|0.0|30.0|0.0|0.0|0.0|0.0|0.0|0.0|4.00|60,000
3|0.00|0|0|0.0|0|0.0|0.0|0.0|99.9|0.0|0.0|0.0|0.0|0.0|0.0|2.50|1,000

Totals||2,800|4,000||4,100
Averages||||42.9||2.5|2.5|0.5|40.0|3.0|2.0|1.0|1.5|6.0|4.0|3.20|52,000)");
  // Row 10 is the last sector. The rule is drawn beneath population, which is totalled, but not
  // beneath growth, which is averaged.
  EXPECT_TRUE(sheet.FormatAt(10, 4).HasBorder(Edge::Bottom));
  EXPECT_FALSE(sheet.FormatAt(10, 5).HasBorder(Edge::Bottom));
}

TEST(TradeAreaBySector, TotalsThePotentialInTacticsAndCountsARepeatedSectorEachTime) {
  Market market = ThreeSectors();
  market.ModelMode = Mode::Tactics;
  market.ModelHdr.MarketMonths = 24;
  // The parentheses matter: this is sector 1 twenty times, whereas braces would list sectors 20
  // and 1.
  const Sheet sheet = RptTradeAreaBySector(market, Members(20, 1));
  EXPECT_EQ(sheet.Shown(5, 19), "2011");
  EXPECT_EQ(sheet.Shown(27, 19), "10,000");
  EXPECT_EQ(RowText(sheet, 29), "Totals||16,000|20,000||22,000|||||||||||||200,000");
}

TEST(TradeAreaByTract, WeighsByTheCensusAndShowsAnEmptyTractAsEmpty) {
  Market market = ThreeSectors();
  // Tract 0.00 now has people but no census, so it raises overall growth to 51.8% and leaves the
  // census averages alone. Those use 400 and 500 households: 2,800 / 900 is 3.11.
  market.Sectors[3].CurPop = 250;
  EXPECT_EQ(SheetText(RptTradeAreaByTract(market, CensusByTract(market).value())),
            R"(|||||Trade Area Data by Census Tract
||||||||||Median|Avg
Census|2000|2009|% Chg|%|%|%|%|%|%|Hhld|Hhld
Tract|Pop|Pop|00-09|Asian|Black|Hisp|White|<18|>65|Income|Size

0.00|0|250|0.0|0.0|0.0|0.0|0.0|0.0|0.0
1201.50|2,800|4,000|42.9|2.3|3.4|1.7|41.4|6.9|4.6|51,111|3.11

Totals|2,800|4,250
Averages|||51.8|2.3|3.4|1.7|41.4|6.9|4.6|51,111|3.11)");
}

TEST(TradeAreaByTract, HasTheMarketYearInTacticsAndNoMadeUpCensus) {
  Market market;
  market.Area(0, 0).Demographics = {.AvgHHSize = 250};
  market.ModelMode = Mode::Tactics;
  market.ModelHdr.MarketMonths = 24;
  const Sheet sheet = RptTradeAreaByTract(market, CensusByTract(market).value());
  EXPECT_EQ(sheet.Shown(3, 3) + " " + sheet.Shown(4, 4), "2011 00-11");
  EXPECT_EQ(RowText(sheet, 8), "Totals|0|1,000");
  EXPECT_EQ(RowText(sheet, 9), "Averages|||0.0|0.0|0.0|0.0|0.0|0.0|0.0|0");
}

TEST(TradeAreaByTract, IsRefusedWithoutSectorsOrHouseholdSizes) {
  Market market;
  EXPECT_THAT(CensusByTract(market).error(), HasText("You must have sector information"));
  // An empty sector gets past the first refusal but still has no household size, which brings the
  // second.
  market.Area(0, 0, 0);
  EXPECT_THAT(CensusByTract(market).error(), HasText("zero household size.  You cannot"));
}

TEST(TradeAreaByFacility, TakesInWhatLiesOnTheRadiusAndRanksItsSegments) {
  Market market = ThreeSectors();
  market.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  // At this scale sector 2, two units from store 1, lies exactly on the radius of 4. So do the two
  // open stores from each other, which is why each counts one competitor; the closed store is
  // neither counted nor listed.
  market.ModelHdr.MapScale = 2;
  market.Store(0, 0);
  market.Store(0, -2, "Kiosk").TotalArea = 0;
  market.Store(0, 0).Closed = true;

  const Sheet sheet = RptTradeAreaByFacility(market, TradeAreas(market, {2, 3, 1}, 4), 4);
  EXPECT_EQ(RowText(sheet, 2), "|||||||||March 2009 - P-7||||||Trade Area Radius = 4");
  EXPECT_EQ(RowText(sheet, 6),
            "Facility|Name|Volume|Sq.Ft.|capita|cmp|Pop.|Pop.|00-09|Pop.|09-12|College|Military|White|Black|Asian|"
            "Other|Hisp.|<18|>65|Hhld Size|Income|Seg|Pop|Seg|Pop");
  EXPECT_EQ(RowText(sheet, 7), "2|Kiosk|10,000|||1|0|0|0.0|0|0.0");
  // The larger segment comes first: C1 has 3,000 of the 4,000 people. Volume per head is 10,000 /
  // 4,000 = 2.50.
  EXPECT_EQ(RowText(sheet, 8),
            "1|Acme|10,000|10.00|2.50|1|2,800|4,000|42.9|4,100|2.5|2.5|0.5|40.0|3.0|2.0|1.0|1.5|6.0|4.0|3.20|52,000|"
            "C1|75.00|B2|25.00");
  EXPECT_EQ(sheet.Rows(), 9);
}

TEST(TradeAreaByFacility, ShowsTheForecastStoreVolumeAndThePotentialInTactics) {
  Market market;
  market.ModelMode = Mode::Tactics;
  // The forecast is 10,000 scripts over a draw of 80%, or 12,500, where the observed volume would
  // have shown 10,000.
  market.Store(0, 0).Draw = 80;
  market.Area(0, 1);
  NoFeedback silent;
  CalcMkt(market, silent);

  const Sheet sheet = RptTradeAreaByFacility(market, TradeAreas(market, {1}, 2), 2);
  EXPECT_EQ(sheet.Columns(), 23);
  EXPECT_EQ(sheet.Shown(7, 3), "12,500");
  EXPECT_EQ(sheet.Shown(7, 23), "10,000");
}

}  // namespace
}  // namespace tarvo
