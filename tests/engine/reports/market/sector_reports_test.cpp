/*
 * Checks the reports that break a market down by sector: shares, sales, sector parameters and the
 * correlation with a survey. In each case a table is computed from the model, for a selection
 * where one applies, and then handed to the report together with the same model. The tests
 * concentrate on how totals are weighted, on the order and repetition of selected sectors, and on
 * sectors without people, whose potential is zero.
 */
#include "changed_market.h"
#include "engine/analysis/selections.h"
#include "engine/reports/market/correlation_report.h"
#include "engine/reports/market/sector_matrices.h"
#include "engine/reports/market/sector_parameters_report.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(SharesBySector, EveryOpenFacilityHasAColumn) {
  Market market = ChangedMarket();
  // Headings hold eight characters here, so the name is cut to "Bolt Pha". The total weights by
  // potential: Acme's first store takes 2,000 + 10,000 of 50,000, which is 24%, and sector 3.5
  // carries no weight.
  market.Facilities[2].Name = "Bolt Pharmacy";
  EXPECT_EQ(SheetText(RptFacilitySharesBySector(market, FacilitySharesBySector(market))),
            R"(|||FACILITY MARKET SHARE BY SECTOR

Jan 2012||1||2||3||Sector
Facility||Acme||Bolt Pha||Acme||Totals
Sector||--M.S.--||--M.S.--||--M.S.--

1||20.00||40.00||20.00||80.00
2||25.00||50.00||25.00||100.00
3.5||25.00||50.00||25.00||100.00

Total||24.00||48.00||24.00||96.00
)");
}

TEST(SharesBySector, AChainAddsUpItsOpenFacilities) {
  const Market market = ChangedMarket();
  // The two Acme stores add up to 20 + 20 = 40% in sector 1, although one spells its chain with a
  // leading space.
  const SharesBySector table = ChainSharesBySector(market, GroupByChain(market, OpenFacilities(market)));
  EXPECT_EQ(SheetText(RptChainSharesBySector(market, table)), R"(|||CHAIN MARKET SHARE BY SECTOR

Jan 2012||||||Sector
Facility||Acme||Bolt||Totals
Sector||--M.S.--||--M.S.--

1||40.00||40.00||80.00
2||50.00||50.00||100.00
3.5||50.00||50.00||100.00

Total||48.00||48.00||96.00
)");
}

TEST(SalesBySector, FollowsTheSelectionAndWeightsTheTotalShareByPotential) {
  const Market market = ChangedMarket();
  // Order and repeats are kept, so sector 1 counts twice: Bolt's total is 28,000 of 60,000 =
  // 46.67%, not the plain mean of 43.33%. A closed store keeps its column, with dashes and a total
  // of zero.
  const NbhdSelection selection{.sectors = {2, 1, 1}, .facilities = {2, 4, 1}};
  EXPECT_EQ(SheetText(RptSalesBySector(market, selection, SalesOf(market, selection))),
            R"(|||FACILITY SALES AND MARKET SHARE BY SECTOR

Jan 2012|2||4||1||Sector
Facility|Bolt||Gone||Acme||Totals
Sector|--Sales--|--M.S.--|--Sales--|--M.S.--|--Sales--|--M.S.--|--Sales--|--M.S.--

2|20,000|50.00|----|----|10,000|25.00|30,000|75.00
1|4,000|40.00|----|----|2,000|20.00|6,000|60.00
1|4,000|40.00|----|----|2,000|20.00|6,000|60.00

Total|28,000|46.67|0|0.00|14,000|23.33
)");

  // Sector 3 has no people, so the share must come out as 0.00 without a division by its
  // potential.
  const NbhdSelection deserted{.sectors = {3}, .facilities = {1}};
  EXPECT_EQ(RowWith(RptSalesBySector(market, deserted, SalesOf(market, deserted)), "Total"), "Total|0|0.00");
}

TEST(SalesBySector, WidensOnlyTheColumnsUnderANameThatWouldBeCut) {
  Market market = ChangedMarket();
  market.Facilities[1].Name = "WHOLESOME MARKET";
  const NbhdSelection selection{.sectors = {1}, .facilities = {1, 2}};
  const Sheet sheet = RptSalesBySector(market, selection, SalesOf(market, selection));
  // Column 3 belongs to the store with the long name and column 5 to its neighbor, which keeps its
  // width.
  EXPECT_GT(sheet.ColumnAt(3).width, 9);
  EXPECT_EQ(sheet.ColumnAt(5).width, 5);
}

TEST(SectorParameters, WeightThePerCapitaValueByPeopleAndTheFloatByPotential) {
  Market market;
  // The potentials are 10,000 here and 60,000 in sector 2. Value per head is therefore 70,000 /
  // 4,000 = 17.50, and the float is 35% of 10,000 over 70,000 = 5.00.
  market.Area(1.5f, 2250, 1000).FloatPct = 35;
  market.Area(0, 0, 3000).PCE = 20;
  market.Sectors[2].Pop3 = 3501;
  // The offsets count from 2009 and give the 2012 and 2014 headings. Sector 1 has no later
  // populations of its own and repeats its current one.
  market.ModelHdr.Pop2Years = 3;
  market.ModelHdr.Pop3Years = 5;

  EXPECT_EQ(SheetText(RptSectorParams(market, ParametersOf(market, {2, 1}))), R"(|||Sector Parameters

Sector|||Census|2009|2012|2014
Map Key|Longitude|Latitude|Pop|Pop|Pop|Pop|P.C.S.|Float %

2|0.00|0.00|3,000|3,000|3,000|3,501|20.00|0.00
1|1.50|2250.00|1,000|1,000|1,000|1,000|10.00|35.00

Totals|||4,000|4,000|4,000|4,501
Averages|||2,000|2,000|2,000|2,251|17.50|5.00)");
}

// About their means, in thirds, the shares are -10, 5, 5 against 10, 25, -35: r = -150 / sqrt(150 * 1950).
// The sales are as -2, 6, -4 against -10, 29, -19: r = 270 / sqrt(56 * 1302).
TEST(Correlation, ComparesTheSurveyedSectorsInTheModelsOrder) {
  Market market = ChangedMarket();
  // The stored distance of 2 is multiplied by both factors: 2 * 4 * 0.625 = 5.00 miles to sector
  // 2.
  market.ModelHdr.MapScale = 4;
  market.ModelHdr.DistFactor = 0.625f;
  market.DistanceMatrix.Set(1, 2, 2);
  // The last two numbers of an entry multiply to the surveyed sales: 80 * 100 = 8,000, which is
  // 20% of sector 2's 40,000. The entries run against the sector order so that the report has to
  // sort them out by key.
  const CorrelationSet survey{.FacKey = 100, .Entries = {{350, 0, 10}, {200, 80, 100}, {100, 15, 100}}};

  const Correlation correlation = Correlate(market, 1, survey);
  EXPECT_TRUE(correlation.complete);
  EXPECT_EQ(SheetText(RptCorrelation(market, 1, correlation)), R"(|||CORRELATION REPORT

Facility Map Key = 1|||||Acme

Sector|||-----------Market Share-----------|||----------------Sales----------------
Map Key|Model|Corr.|Dif.|Model|Corr.|Dif.|Miles

1|20.00|15.00|5.00|2,000|1,500|500|0.00
2|25.00|20.00|5.00|10,000|8,000|2,000|5.00
3.5|25.00|0.00|25.00|0|0|0|0.00

Totals|||35.00|||2,500
Coefficient|||-0.28|||1.00
)");
  // The sheet rounds this to 1.00, so the unrounded value is checked separately.
  EXPECT_NEAR(correlation.fit.value().salesCoefficient, 0.99992, 1e-5);
}

TEST(Correlation, TakesTheFirstOfRepeatedEntriesAndHasNoTotalsWhereNothingVaries) {
  const Market market = ChangedMarket();
  // Sector 1 has no entry, which makes the comparison incomplete. The first entry for sector 2
  // gives 1 * 100 = 100 and the second is ignored. The model's share is 25.00 in both remaining
  // sectors, so there is no variation to correlate.
  const Correlation correlation = Correlate(market, 1, {.Entries = {{200, 1, 100}, {200, 9, 100}, {350, 5, 1}}});
  EXPECT_FALSE(correlation.complete);

  const Sheet sheet = RptCorrelation(market, 1, correlation);
  EXPECT_EQ(sheet.Shown(8, 6), "100");
  // Sales surveyed in a sector without potential are still listed, but their share is 0.00.
  EXPECT_EQ(RowText(sheet, 9), "3.5|25.00|0.00|25.00|0|5|-5|0.00");
  EXPECT_EQ(FindRow(sheet, "Totals"), 0);
}

}  // namespace
}  // namespace tarvo
