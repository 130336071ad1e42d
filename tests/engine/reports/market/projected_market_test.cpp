/*
 * Checks the projected marketplace in its grid and matrix forms on the changed market. A
 * projection is computed first from a list of stores and a low draw, and the report then formats
 * it. The tests turn on which stores are hidden or left out and whether these still count in
 * totals and averages.
 */
#include "changed_market.h"
#include "engine/analysis/selections.h"
#include "engine/reports/market/projected_market_report.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

ProjectedMarket Projection(const Model& model, float lowDraw) {
  return ProjectMarket(model, AllFacilities(model), lowDraw, kGridProjection);
}

TEST(ProjectedMarketplace, HidesALowDrawStoreAndLeavesItOutOfTheAveragesButNotTheTotal) {
  const Market market = ChangedMarket();
  // The limit is inclusive: store 3 with a draw of 50 is hidden. Its 24,000 stays in the total of
  // 63,000, but the average is (15,000 + 24,000) / 2. The trade area difference for store 1 is
  // 12,000 - 80% of 10,000 = 4,000, while its change of 50.0% compares the full volumes.
  const Sheet sheet = RptProjMarket(market, Projection(market, 50), false);
  EXPECT_EQ(SheetText(sheet), R"(|||||PROJECTED MARKETPLACE


Facility|||Forecast||Current||||Fcst
Map|||------Jan|2012------|------Mar|2009------|T.A.|%|Total
Key||Name|Volume|/SqFt|Volume|/SqFt|Diff.|Chg|Area|Draw|Image|Curve|Radius

1||Acme|15,000|15.00|10,000|10.00|4,000|50.0|1,000|80.00|100|50|2.00
2||Bolt|24,000|12.00|12,000|6.00|12,000|100.0|2,000|100.00|100|50|2.00
3||Acme|||0|0.00|12,000||1,000|50.00|100|50|2.00
4||Gone|-closed-|-------|5,000|5.00|-5,000|||100.00|100|50|2.00

|Totals *||63,000||27,000||23,000
|Averages||19,500|13.00|9,000|6.75|||1,333

|The low draw for forecast volumes is 50
|* Forecast total includes low draw stores whose volumes are not shown)");
  // Row 11 is the closed store, which is set off by its colors.
  EXPECT_EQ(sheet.FormatAt(11, 14).background, 0xC8C8C8);
  EXPECT_EQ(sheet.FormatAt(11, 4).foreground, 0xFF0000);
  EXPECT_EQ(RowText(RptProjMarket(market, Projection(market, 50), true), 9), "||Elm & 5th");
}

TEST(ProjectedMarketplace, TheMatrixHasABlockForEachStoreAsOftenAsItIsNamed) {
  Market market = ChangedMarket();
  // Volume from beyond the area now stays at 20% of the observed 10,000, so the forecast is 12,000
  // + 2,000 = 14,000 instead of 15,000.
  market.Facilities[1].VolumeMode = VolumeKind::Market;
  // Store 1 is listed twice and counted twice in the totals; store 5, closed and without volume,
  // gets no block.
  const Sheet sheet = RptProjMarketMatrix(market, ProjectMarket(market, {4, 1, 5, 1}, 0, kGridProjection));
  EXPECT_EQ(SheetText(sheet), R"(||PROJECTED MARKETPLACE MATRIX

|||Current|Forecast
|||Mar 2009|Jan 2012
Facility||Name|Volume|Volume
Map Key||Address|Volume/SqFt|Volume/SqFt

4||Gone|5,000|-closed-
|||5.00|-------

1||Acme|10,000|14,000
||Elm & 5th|10.00|14.00

1||Acme|10,000|14,000
||Elm & 5th|10.00|14.00

|Totals||25,000|28,000

|Averages||8,333|14,000
|||8.33|14.00

)");
  // The blank row between two blocks has half height.
  EXPECT_EQ(sheet.RowHeight(10), 0.5);
}

TEST(ProjectedMarketplace, ASpecialStoreIsAlwaysHiddenButFootnotedOnlyAtALowDrawOfZero) {
  Market market = ChangedMarket();
  market.Facilities[2].VolumeMode = VolumeKind::Special;
  // Bolt's forecast is blanked, yet its 24,000 still counts in the average: 63,000 / 3 = 21,000. A
  // low-draw store would be left out.
  for (const float lowDraw : {0.0f, -1.0f}) {
    const Sheet sheet = RptProjMarket(market, Projection(market, lowDraw), false);
    EXPECT_THAT(RowWith(sheet, "Bolt"), HasText("Bolt|||12,000"));
    EXPECT_THAT(RowWith(sheet, "Averages"), HasText("Averages||21,000|15.75"));
    EXPECT_EQ(FindRow(sheet, "Totals *") != 0, lowDraw == 0);
    EXPECT_EQ(SheetText(sheet).contains("not shown"), lowDraw == 0);
    EXPECT_FALSE(SheetText(sheet).contains("The low draw"));
  }
}

TEST(ProjectedMarketplace, HasNoForecastAverageWhenEveryStoreIsHidden) {
  const Market market = ChangedMarket();
  // With nothing to average, the volume stays blank and the rate is 0.00; the current averages are
  // unaffected.
  EXPECT_EQ(RowWith(RptProjMarket(market, Projection(market, 100), false), "Averages"),
            "|Averages|||0.00|9,000|6.75|||1,333");
}

}  // namespace
}  // namespace tarvo
