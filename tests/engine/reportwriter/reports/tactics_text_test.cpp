/*
 * Checks the text of forecast-mode reports, which set modelled volumes for Mar 2010 beside
 * observed ones for Mar 2009, and of those that carry a forecast over later quarters and years.
 * Tests close stores, change draws or remove sectors, and Printed recalculates the market before
 * each report, so a closed store's sales have already moved to the others when the report reads
 * them. Such changes stay in force for the rest of a test, which is why the steps that close or
 * clear something come after the plain cases. Reports that cannot be made either print a line of
 * their own or leave a message in the feedback.
 */
#include "engine/reportwriter/reports/basis_text.h"
#include "engine/reportwriter/reports/chains_text.h"
#include "engine/reportwriter/reports/distance_text.h"
#include "engine/reportwriter/reports/growth_text.h"
#include "engine/reportwriter/reports/projection_text.h"
#include "engine/reportwriter/reports/shares_text.h"
#include "engine/reportwriter/reports/stores_text.h"
#include "engine/reportwriter/reports/totals_text.h"
#include "engine/reportwriter/reports/tracts_text.h"
#include "engine/reportwriter/reports/what_if_text.h"
#include "twin_stores.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct TacticsText : TwinStores {
  TacticsText() : TwinStores(Mode::Tactics) {}
};

// ScaleVolume multiplies the modelled volume itself: Acme's 19,000 gives 9,500, 11,400, 15,200 and
// 19,000 by quarter, and 19,000, 22,800 and 28,500 by year.
const ForecastStrategy kGrowing{.Years = 3,
                                .QtrFactor = {0.5f, 0.6f, 0.8f, 1},
                                .EndFactor = {1, 1.2f, 1.5f},
                                .CalcMeth = ForecastMethod::ScaleVolume};

TEST_F(TacticsText, MarketTotals) {
  // The forecast gives the stores all that does not float, 38,000, against an observed 26,000 from
  // the trade area: 12,000 / 26,000 is 46.15%.
  EXPECT_EQ(Printed(FIRptMktTotals), R"(
Trade Area            Mar 2009       Mar 2010   % Change

Population               4,000          4,000       .00
Potential               40,000         40,000       .00
Facility Volume         26,000         38,000     46.15
Float Amount             2,000          2,000       .00
Float Percent             5.00           5.00          |
)");
}

TEST_F(TacticsText, FacilityShareLeavesOutClosedStores) {
  // With Acme closed, Bolt takes everything but the float, 8,000 + 30,000, which is 95% of the
  // potential.
  market.Facilities[1].Closed = true;
  EXPECT_EQ(Printed(FIRptFacMS), R"(
Facility                 -----Mar  2010 ----- |
 Map Key    Name            M.S.      Volume

   12.5   Bolt             95.00      38,000

Totals                     95.00      38,000
)");
  // Without sectors there is no potential to take a share of, and the report says so in its own
  // text, not through the feedback.
  market.Sectors.Clear();
  EXPECT_THAT(Printed(FIRptFacMS), HasSubstr("\n Report T5 facility market share is not available"));
}

TEST_F(TacticsText, AHiddenForecastCountsInTheTotalButNotInTheAverages) {
  // Bolt's draw equals the limit, and that is enough to hide its forecast.
  settings.LowDraw = 80;
  // The starred total still holds Bolt's 23,750 beside Acme's 19,000, but the forecast averages
  // divide Acme's figures by one. T.A. Diff. compares trade area sales only, so Bolt gains 19,000
  // - 16,000 = 3,000, or 19%.
  EXPECT_EQ(Printed(FIRptProjMkt, {1, 2}), R"(
                                Forecast             Current                            Fcst               |
Facility                     ---Mar  2010 ---   ----Mar 2009 ----       T.A.    %      Total               |
 Map Key    Name               Volume   /SqFt      Volume   /SqFt      Diff.   Chg      Area    Draw  Image

    1     Acme                 19,000   19.00      10,000   10.00      9,000    90     1,000  100.00   100
   12.5   Bolt                                     20,000   20.00      3,000    19     1,000   80.00   100

Totals                       * 42,750              30,000             12,000                              |
Averages                       19,000   19.00      15,000   15.00                      1,000           100

The low draw for forecast volumes is 80
* Forecast total includes low draw stores whose volumes are not shown.
)");
}

TEST_F(TacticsText, ProjectedMarketplacePlusWithAClosedStore) {
  market.Facilities[1].Closed = true;
  // A closed store shows its whole observed volume as a loss and stays out of the forecast
  // averages, though it still counts in the current ones. Bolt's 38,000 from the trade area
  // becomes 47,500 at a draw of 80.
  EXPECT_EQ(Printed(FIRptProjMktPlus, {1, 2}), R"(
                                Forecast             Current                            Fcst
Facility                     ---Mar  2010 ---   ----Mar 2009 ----       T.A.    %      Total
 Map Key    Name               Volume   /SqFt      Volume   /SqFt      Diff.   Chg      Area    Draw  Image  Curve  Radius

    1     Acme             --closed--   -----      10,000   10.00    -10,000                  100.00   100   50.00    2.00
   12.5   Bolt                 47,500   47.50      20,000   20.00     22,000   138     1,000   80.00   100   50.00    2.00

Totals                                                                12,000
Averages                       47,500   47.50      15,000   15.00                      1,000           100
)");
}

TEST_F(TacticsText, EightFacilitiesMakeAFullBlockAndAShortOne) {
  while (market.NumFac() < 8) market.Store(0, 0);
  // This key takes five digits, so it uses up blanks to its right and the shares stay in their
  // columns.
  market.Sectors[1].Key = 1000000;
  // Seven stores fill a block and the eighth starts another. The two kinds of block space the date
  // and the sector keys differently, so both are spelled out. Each store gets an eighth of what
  // does not float: 1,000 and 3,750, together 4,750 of 40,000, or 11.88.
  EXPECT_EQ(Printed(FIRptFacMSSec), R"(

Mar 2010      1.00     12.50      3.00      4.00      5.00      6.00      7.00
 Facility Acme      Bolt      Acme      Acme      Acme      Acme      Acme    |
Sector    --M.S.--  --M.S.--  --M.S.--  --M.S.--  --M.S.--  --M.S.--  --M.S.--
10000       10.00     10.00     10.00     10.00     10.00     10.00     10.00
   2        12.50     12.50     12.50     12.50     12.50     12.50     12.50

 Market     11.88     11.88     11.88     11.88     11.88     11.88     11.88

Mar  2010      8.00                                                            |
 Facility Acme                                                                |
Sector    --M.S.--                                                            |
10000       10.00                                                            |
    2       12.50                                                            |

 Market     11.88                                                            |
)");
}

TEST_F(TacticsText, ChainSharesAreModelled) {
  // An empty list of names gives both chains a column. The Market row is modelled here, hence
  // 47.50 for each, where the balance report shows Bolt's observed 40.00.
  EXPECT_THAT(Printed(FIRptChnMSSec, {}), HasSubstr(R"(
 Market     47.50     47.50                                                  |
)"));
}

TEST_F(TacticsText, WithoutOpenStoresThereIsOnlyAMessage) {
  for (Facility& facility : market.Facilities) facility.Closed = true;
  EXPECT_EQ(Printed(FIRptFacMSSec), kNothing);
  EXPECT_EQ(Printed(FIRptChnMSSec, {}), kNothing);
  EXPECT_EQ(Printed(RptChainTotals, ChainOrder::Name, {}), kNothing);
  // The messages come in the order of the three calls above, and the report by facility words its
  // own differently from the two by chain.
  EXPECT_THAT(feedback.messages, ElementsAre(HasText("Contact programmer"), kNoOpenStores, kNoOpenStores));
  // Naming a chain does not open a store, so there is still nothing to average.
  EXPECT_THAT(Printed(RptChainTotals, ChainOrder::Name, {"Acme"}), Not(HasSubstr("Averages")));
}

TEST_F(TacticsText, ShareByDistance) {
  // The last argument sets the width of a band, and 100.5 puts both sectors into one. Acme draws
  // nothing from outside, so the band holds 100% of its sales. Unlike the balance version, this
  // one ends without a list of sectors.
  EXPECT_EQ(Printed(FIRptMSDist, 1, 100.5f), R"(
Facility Map Key =  1               Mar  2010                          Draw =  100
                                              -------------Cumulative----------
  Distance      Pop.   M.S.   Volume %Sales       Pop.   M.S.     Volume %Sales

 0.00-100.50    4,000  47.50   19,000 100.00      4,000  47.50     19,000 100.00
)");
}

TEST_F(TacticsText, GrowthAndQuarters) {
  EXPECT_EQ(Printed(FIRptGrowth, 1, kGrowing), R"(
Facility Map Key = 1          Mar 2010

                    Sales Forecast

                  Weekly Sales  /SqFt

 1st Year             19,000    19.00

 2nd Year             22,800    22.80

 3rd Year             28,500    28.50


Inflation is 0%
)");
  // The fourth quarter has a factor of 1 and so equals the first year. This report shows the same
  // years as the one above but leaves out the inflation line.
  EXPECT_EQ(Printed(FIRptQuarters, 1, kGrowing), R"(
Facility Map Key = 1          Mar 2010

                    Sales Forecast

                  Weekly Sales  /SqFt

 1st Qtr.              9,500     9.50

 2nd Qtr.             11,400    11.40

 3rd Qtr.             15,200    15.20

 4th Qtr.             19,000    19.00


 1st Year             19,000    19.00

 2nd Year             22,800    22.80

 3rd Year             28,500    28.50

)");
}

TEST_F(TacticsText, ThreeYearsOfSeveralStores) {
  // Half of Bolt's sales now come from outside, which doubles its 19,000 to 38,000 and sets its
  // rows apart from Acme's.
  market.Facilities[2].Draw = 50;
  EXPECT_EQ(Printed(FIRptGrowth3Yr, {1, 2}, kGrowing, 1), R"(

                                Forecast          Forecast          Forecast                |
Facility                     ---Mar 2010---    ---Mar 2011---    ---Mar 2012---             |
Map Keys  Name                Volume  /SqFt     Volume  /SqFt     Volume  /SqFt  Draw  Image

    1    Acme                 19,000  19.00     22,800  22.80     28,500  28.50 100.00   100
   12.5  Bolt                 38,000  38.00     45,600  45.60     57,000  57.00  50.00   100

       Averages               28,500  28.50     34,200  34.20     42,750  42.75          100

Inflation is 0%                                                                             |
)");
  EXPECT_THAT(Printed(FIRptGrowth3Yr, {1}, kGrowing, 1), Not(HasSubstr("Averages")));
  // Three columns need three years, so a strategy with two is refused with a message that names
  // the choice passed as the last argument.
  EXPECT_EQ(Printed(FIRptGrowth3Yr, {1}, {.Years = 2}, 4), kNothing);
  EXPECT_THAT(feedback.messages, ElementsAre("The forecast choice of 4 does not have a 3 year forecast"));
}

TEST_F(TacticsText, ForecastByTract) {
  // Dollars to Site are a tract's potential times Bolt's share: 30,000 x 50% and 10,000 x 40%. The
  // 20.0 for sales from beyond is a percentage of the total, 23,750, not of the potential.
  EXPECT_EQ(Printed(FIRptFcstTract, 2), R"(
                         Sales Forecast    |

                                Available  Projected
   Census        2010            Suprmkt    Share of   Dollars
    Tract         Pop    PCS     Dollars     Market    to Site

     3.50       3,000   10.00     30,000      50.0      15,000
     7.00       1,000   10.00     10,000      40.0       4,000

Totals/Avgs     4,000   10.00     40,000      47.5      19,000

Projected Dollars from Beyond TA              20.0       4,750

Projected Total Sales (2010)                            23,750
)");
}

TEST_F(TacticsText, BasisOfSales) {
  // With 1, 1.5 and 3 times the pull, Bolt takes 19,000, 22,800 and 28,500 of the 38,000 that Acme had alone.
  const ForecastStrategy strategy{.Years = 3, .EndFactor = {1, 1.5f, 3}};
  // The first year is a volume and later years are increases: 23,750, then 4,750 and 7,125, which
  // add up to 35,625. Bolt is listed among its own related stores but gets no row. Acme's
  // percentages are measured against the 9,500 it keeps in the end: -19,000 / 9,500 is -200%.
  EXPECT_EQ(Printed(FIRptBasisOfSales, {.BosFac = 2, .related = {1, 2}}, strategy), R"(

Bolt              ------------Sales Transfer------------- --Total Transfer--
Map Key    12.5    Mar 2010 Percent   Mar 2011   Mar 2012      Sales Percent

Related Stores       19,000   80.00      3,800      5,700     28,500   80.00
Competition               0    0.00          0          0          0    0.00
Population                0    0.00          0          0          0    0.00
Inflation                 0    0.00          0          0          0    0.00
Float                     0    0.00          0          0          0    0.00
Outside Trade Area    4,750   20.00        950      1,425      7,125   20.00

Total                23,750  100.00      4,750      7,125     35,625  100.00
Cumulative           23,750             28,500     35,625


   Related Stores              ------------Sales Transfer------------   -Total Transfer-
 Map Key  Name                 Mar 2010  Percent  Mar 2011   Mar 2012      Sales Percent

    1      Acme                 -19,000 -200.00     -3,800     -5,700    -28,500 -300.00

 Total                          -19,000 -200.00     -3,800     -5,700    -28,500 -300.00
 Cumulative                     -19,000            -22,800    -28,500
)");
  market.Facilities[1].Closed = true;
  // Acme is closed and named as the store that Bolt replaces, so Bolt's whole 38,000 counts as
  // existing sales, 80% of 47,500.
  EXPECT_THAT(Printed(FIRptBasisOfSales, {.BosFac = 2, .BosReplaceFac = 1}, {}), HasSubstr(R"(
Existing Sales       38,000   80.00                           38,000   80.00
)"));
  market.Sectors.Clear();
  // No sectors means no volume to break down, and a line in the report takes the place of the
  // tables.
  EXPECT_THAT(Printed(FIRptBasisOfSales, {.BosFac = 2}, strategy), HasSubstr("no vol - basis of sales skipped"));
}

TEST_F(TacticsText, AClosedChainShowsOnlyWhatItLost) {
  settings.LowDraw = 85;
  market.Facilities[2].Closed = true;
  // Bolt stays under its own name although its draw is below the limit. Its loss is the trade area
  // part of its observed volume, 80% of 20,000, or 40 points of share, while Acme goes from 25 to
  // 95.
  EXPECT_EQ(Printed(FIRptChnSumChg, ChainOrder::ShareChange, {}), R"(
Chain              # of   --------------------Chain Total------------------   Vol/   Avg   Market -----Change-----
Name               Facs        Volume      Average          Size    Average   SqFt  Image   Share    Volume MktShr

 Acme                1         38,000       38,000         1,000      1,000  38.00   100    95.00    28,000  70.00
 Bolt                0              0            0             0          0   0.00     0      .00   -16,000 -40.00

Totals               1         38,000                      1,000                            95.00                 |
Averages                                    38,000                    1,000  38.00                                |
)");
}

TEST_F(TacticsText, WhatIf) {
  // The first tactic halves the draw, which doubles the volume to 38,000 at the same share. The
  // second triples the image and with it the pull, so Acme takes 3/4 of the 38,000 that does not
  // float. A 0 as the fifth number prints the same radius as the base row.
  const WhatIfRequest request{1, {{1000, 50, 100, 50, 0}, {1000, 100, 300, 50, 2, "Remodel"}}};
  EXPECT_EQ(Printed(FIRptWhatIf, request), R"(
Facility Map Key 1                                        Mar 2010

Tactic     Volume  /Sq.Ft.  Mkt Shr       Size    Draw   Image   Curve  Radius

 Base      19,000    19.00    47.50       1,000  100.00  100.00   50.00    2.00

   1       38,000    38.00    47.50       1,000   50.00  100.00   50.00    2.00
   2       28,500    28.50    71.25       1,000  100.00  300.00   50.00    2.00

Footnotes
   2 - Remodel

)");
  // A closed store has no base volume, rate or share, but the row still shows its size and
  // settings.
  market.Facilities[1].Closed = true;
  EXPECT_THAT(Printed(FIRptWhatIf, request), HasSubstr(R"(
 Base          0     0.00     0.00       1,000  100.00  100.00   50.00    2.00
)"));
}

}  // namespace
}  // namespace tarvo
