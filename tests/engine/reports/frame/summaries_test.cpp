/*
 * Compares the summary reports with their expected text for markets small enough to work out by
 * hand. A summarizing function first draws the totals from the market, and the report then formats
 * them, so a wrong figure can come from either step. No market calculation runs: forecast volumes,
 * where needed, are set directly.
 */
#include "engine/reports/frame/sector_summary.h"
#include "engine/reports/frame/stores_report.h"
#include "engine/reports/frame/trade_area_totals.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(TradeAreaTotals, ShowTheMarketAtTheFieldDate) {
  Market market;
  // The draw cuts the observed 10,000 scripts to 8,000. Float is 10% of the first sector's 10,000,
  // and 1,000 of 30,000 is 3.33%.
  market.Store(0, 0).Draw = 80;
  market.Area(0, 0, 1000).FloatPct = 10;
  market.Area(0, 0, 2000);

  EXPECT_EQ(SheetText(RptTATotals(market, CalcMktTotals(market))).trimmed(), R"(|CURRENT MARKET SIMULATION
||MARCH 2009

||TRADE AREA TOTALS

|Trade Area||Mar 2009

|Population||3,000
|Potential||30,000
|Facility Scripts||8,000
|Float Amount||1,000
|Float Percent||3.33)");
}

TEST(TradeAreaTotals, InTacticsSetTheMarketDateBesideTheFieldDate) {
  Market market;
  market.ModelMode = Mode::Tactics;
  // Months count from the field date: March 2009 plus 33 is December 2011.
  market.ModelHdr.MarketMonths = 33;
  market.Store(0, 0).Draw = 50;
  market.Store(0, 0).Closed = true;
  // Forecast volumes are already trade area scripts and are not cut by the draw. At the field date
  // the draw does apply, and the closed store still counts: 5,000 + 10,000 = 15,000.
  market.FacVolume = {27000, 0};
  Sector& sector = market.Area(0, 0, 2000);
  sector.CurPop = 1800;
  sector.PCE = 20;
  sector.FloatPct = 25;

  EXPECT_EQ(SheetText(RptTATotalsChange(market, CompareTotals(market))), R"(|Trade Area|Mar 2009|Dec 2011|% Change

|Population|2,000|1,800|-10.00
|Potential|20,000|36,000|80.00
|Facility Scripts|15,000|27,000|80.00
|Float Amount|0|9,000|0.00
|Float Percent|0.00|25.00
)");
}

TEST(SectorSummary, ListsSectorsAsDesignatedWithWeightedAverages) {
  Market market;
  market.Area(0, 0, 1000).FloatPct = 10;
  market.Area(0, 0, 3000).PCE = 20;
  market.Sectors[2].Key = 1250;

  // Averages are weighted: 70,000 / 4,000 people is 17.50, and 1,000 / 70,000 is 1.43%.
  EXPECT_EQ(SheetText(RptSectorSummary(market, SummarizeSectors(market, {2, 1}))), R"(||SECTOR SUMMARY

Sector|----Mar|2009----|||----------Float---------
Map Key|Pop.|PCS|Potential|Percent|Amount

12.5|3,000|20.00|60,000|0.00|0
1|1,000|10.00|10,000|10.00|1,000

Totals|4,000||70,000||1,000
Averages||17.50||1.43)");
}

TEST(SectorSummary, HasTheMarketDateInTacticsAndZeroAveragesWithoutPeople) {
  Market market;
  // Without people the population and the potential are both zero, and both are divisors in the
  // averages.
  market.Area(0, 0, 0);
  market.ModelMode = Mode::Tactics;
  market.ModelHdr.MarketMonths = 34;

  const Sheet sheet = RptSectorSummary(market, SummarizeSectors(market, {1}));
  EXPECT_THAT(RowText(sheet, 3), HasText("----Jan|2012----"));
  EXPECT_EQ(RowWith(sheet, "Averages"), "Averages||0.00||0.00");
  EXPECT_TRUE(AllFinite(sheet));
}

TEST(StoresInOperation, ListsClosedAndSizelessStoresWithTheirCrossStreets) {
  Market market;
  market.Store(0, 0).XStreet = "Elm & 5th";
  Facility& kiosk = market.Store(0, 0, "Kiosk");
  kiosk.Closed = true;
  // A store without area shows 0.00 per square foot, but its scripts still enter the average:
  // 20,000 / 1,000 is 20.00.
  kiosk.TotalArea = 0;
  kiosk.Image = 50;
  kiosk.Radius = 0.5f;

  EXPECT_EQ(SheetText(RptStoresInOper(market, SummarizeStores(market, {1, 2}), true)), R"(|||STORES IN OPERATION


|||---Mar|2009---|Rx
Facility||Name|Scripts|/SqFt|Area|Draw|Image|Curve|Radius

1||Acme|10,000|10.00|1,000|100.00|100|50|2.00
||Elm & 5th
2||Kiosk|10,000|0.00|0|100.00|50|50|0.50


|Total||20,000||1,000
|Average||10,000|20.00|500||75)");
}

}  // namespace
}  // namespace tarvo
