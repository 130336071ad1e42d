/*
 * Checks number formatting on its own, then compares whole balance-mode reports, or pieces of
 * them, with the exact text they should print. A report test may adjust the market or settings
 * that TwinStores built, then hands a report function to Printed, which recalculates first, so a
 * change made between two calls reaches the second one. Changes and messages add up within a test,
 * so the order of its steps matters. Stores are picked by position from 1, Acme then Bolt, while
 * their keys are held in hundredths. Some figures come from observed volumes and others from
 * modelled ones, so one store can show two different shares.
 */
#include "engine/reportwriter/reports/chains_text.h"
#include "engine/reportwriter/reports/correlation_text.h"
#include "engine/reportwriter/reports/distance_text.h"
#include "engine/reportwriter/reports/profile_text.h"
#include "engine/reportwriter/reports/sector_volumes_text.h"
#include "engine/reportwriter/reports/shares_text.h"
#include "engine/reportwriter/reports/stores_text.h"
#include "engine/reportwriter/reports/totals_text.h"
#include "engine/reportwriter/reports/tracts_text.h"
#include "twin_stores.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Balance mode leaves MarketMonths at 0, so the headings below carry the base date, Mar 2009.
struct BalanceText : TwinStores {
  BalanceText() : TwinStores(Mode::Balance) {}
};

TEST(TextLayout, AWideNumberShiftsTheLineAndLosesOnlyBlanks) {
  // The first argument is a least width, not a limit: 100.50 takes six characters in a field of
  // five, and no digit is cut.
  EXPECT_EQ(Rate(5, 100.5), "100.50");
  EXPECT_EQ(Amount(6, -12345), "-12,345");
  // Key 1250 is 12.5 with a blank where a second decimal would stand, which keeps decimal points
  // in line. Key 1000000 has three blanks in place of ".00", so its eight characters overrun the
  // width of seven.
  EXPECT_EQ(Right(7, FacNumText(1250)), "  12.5 ");
  EXPECT_EQ(Right(7, FacNumText(1000000)), "10000   ");
}

TEST_F(BalanceText, TradeAreaTotals) {
  // Facility Volume counts what each store draws from the trade area: 10,000 at 100% plus 20,000
  // at 80% makes 26,000. The float is modelled apart from that, 20% of the near sector's 10,000,
  // so the two need not add up to the potential.
  EXPECT_EQ(Printed(FIBalTATotals), R"(
Trade Area              Mar 2009

Population                 4,000 |
Potential                 40,000 |
Facility Volume           26,000 |
Float Amount               2,000 |
Float Percent                 5.%
)");
}

TEST_F(BalanceText, SectorSummary) {
  // The averages are weighted: 2,000 of float on 40,000 of potential is 5.00, where the plain mean
  // of 20 and 0 would be 10.
  EXPECT_EQ(Printed(RptSecPotential), R"(
 Sector    -----Mar 2009-----                 -------Float-------
Map Key    Population    PCS      Potential   Percent      Amount

    1           1,000   10.00        10,000    20.00        2,000
    2           3,000   10.00        30,000      .00            0

Total           4,000                40,000                 2,000
Average                 10.00                   5.00             |
)");
}

TEST_F(BalanceText, StoresInOperation) {
  settings.IncludeAddresses = true;
  // Rows follow the order of the request, here Bolt before Acme. With addresses on, each store
  // takes a second line, which stays blank for Bolt. The average per square foot is 30,000 over
  // 2,000, not a mean of the two rates.
  EXPECT_EQ(Printed(FIBalStoresOper, {2, 1}), R"(
Facility                           ---Mar  2009 ---      Total                  |
 Map Key    Name                     Volume   /SqFt       Area     Draw    Image

   12.5    Bolt                     20,000    20.00      1,000    80.00     100
                                            |
    1      Acme                     10,000    10.00      1,000   100.00     100
            Main & 1st                      |

 Total                              30,000               2,000                 |
 Average                            15,000    15.00      1,000              100
)");
  // A single store gets an Average row but no Total. The address setting is still on here, yet
  // this wider layout prints no address line.
  EXPECT_EQ(Printed(FIBalStoresOperPlus, {1}), R"(
Facility                           ---Mar  2009 ---      Total
 Map Key    Name                     Volume   /SqFt       Area     Draw   Image  Curve  Radius

    1       Acme                     10,000    10.00      1,000   100.00    100   50.00    2.00

 Average                            10,000    10.00      1,000             100
)");
  // An empty selection leaves nothing to divide by, so the averages must drop out.
  EXPECT_THAT(Printed(FIBalStoresOper, {}), Not(HasSubstr("Average")));
}

TEST_F(BalanceText, FacilitySharesInAShortBlock) {
  // Two stores fill two of the seven columns that a full block has. The Market row is 19,000 of
  // 40,000, or 47.50, so the larger sector weighs more than in a plain mean of 40 and 50.
  EXPECT_EQ(Printed(FIBalFacMSSec), R"(

Mar 2009    1        12.5                                                   |
 Facility Acme      Bolt                                                      |
Sector    --M.S.--  --M.S.--                                                  |

    1       40.00     40.00                                                  |
    2       50.00     50.00                                                  |

 Market     47.50     47.50                                                  |
)");
}

TEST_F(BalanceText, NamedChainsGetTheirObservedShareAndTheRestNoColumn) {
  // The sector rows are modelled, but the Market row is observed: 80% of Bolt's 20,000 is 16,000,
  // or 40.00 of the 40,000. The leading blank in " Bolt" neither prevents the match nor shows in
  // the heading, and a name without stores keeps a column of zeros.
  EXPECT_EQ(Printed(FIBalChnMSSec, {" Bolt", "None"}), R"(

Mar 2009  Bolt      None                                                      |
Sector    --M.S.--  --M.S.--                                                  |
    1       40.00       .00                                                  |
    2       50.00       .00                                                  |

 Market     40.00       .00                                                  |
)");
}

TEST_F(BalanceText, StoreVolumeBySector) {
  // Sector 1, at a share of 40, falls below this cutoff and moves into Other Sectors, while sector
  // 2, at 50, keeps its own row.
  settings.MSCutoff = 45;
  // Bolt draws 80% of its sales from the trade area, so 19,000 / 0.8 gives 23,750 in total and
  // 4,750 from outside.
  EXPECT_EQ(Printed(FIBalStoreVolSec, 2), R"(
Facility Map Key = 12.5          Mar 2009                  Draw = 80

Market Share Cutoff = 45

       Sector   Sector      Expected
      Map Key    Share       Volume   Population     Potential    Float  Miles

         2       50.00       15,000        3,000        30,000      .00    .70

Sub Total        50.00       15,000        3,000        30,000      .00       |
Other Sectors    40.00        4,000        1,000        10,000    20.00       |
TA Total         47.50       19,000        4,000        40,000     5.00       |

Outside TA                    4,750                                           |
Total Sales                  23,750                                           |

)");
  // Without a cutoff there is nothing to split off, so the Sub Total and Other Sectors rows go,
  // and Outside TA goes with them.
  settings.MSCutoff = 0;
  EXPECT_THAT(Printed(FIBalStoreVolSec, 2), HasSubstr(R"(
         2       50.00       15,000        3,000        30,000      .00    .70

TA Total         47.50       19,000        4,000        40,000     5.00       |
Total Sales                  23,750                                           |
)"));
}

TEST_F(BalanceText, ShareByDistance) {
  // Each %Sales is a part of total sales including those from outside: 4,000 / 23,750 is 16.84.
  // The cumulative column therefore ends at Bolt's draw of 80, not at 100.
  EXPECT_EQ(Printed(FIBalMSDist, 2), R"(
Facility Map Key =  12.5               Mar 2009                          Draw = 80
                                              -------------Cumulative----------
  Distance      Pop.   M.S.   Volume %Sales       Pop.   M.S.     Volume %Sales

 0.00- 0.50    1,000  40.00    4,000  16.84      1,000  40.00      4,000  16.84
 0.50- 1.00    3,000  50.00   15,000  63.16      4,000  47.50     19,000  80.00


Sectors used are:

 0.00- 0.50  1
 0.50- 1.00  2
)");
  while (market.NumSec() < 11) market.Area(0.7f, 0);
  // The second band now holds ten sectors. Nine keys fit on a line, and the tenth wraps under the
  // first key.
  EXPECT_THAT(Printed(FIBalMSDist, 2), HasSubstr(R"(
 0.50- 1.00  2  3  4  5  6  7  8  9  10
            11
)"));
}

TEST_F(BalanceText, Correlation) {
  // Without a survey for the store the report prints nothing and leaves a message, which the last
  // check of this test expects first.
  EXPECT_EQ(Printed(FIBalCorr, 2), kNothing);
  // Entries are matched to sectors by key, so they may come in any order, and 9900 matches no
  // sector and gets no row. With 100 as the third number, 120 and 50 come out as sales of 12,000
  // and 5,000.
  market.CorrelationSets.Append({.FacKey = 1250, .Entries = {{200, 120, 100}, {100, 50, 100}, {9900, 1, 1}}});
  // Two points lie on a line, so the coefficients are exactly 1 or -1: modelled shares rise from
  // 40 to 50 while surveyed ones fall from 50 to 40, but both sets of sales rise.
  EXPECT_EQ(Printed(FIBalCorr, 2), R"(
Facility Map Key =  12.5            Mar 2009            Bolt            |

 Sector  ----Market Share---  ----------Sales----------             |
Map Key  Model  Corr.   Dif.    Model    Corr.     Dif.  Miles      |

   1     40.00  50.00 -10.00    4,000    5,000   -1,000    .20      |
   2     50.00  40.00  10.00   15,000   12,000    3,000    .70      |

Totals                   .00                      2,000             |
Coefficient            -1.00                       1.00             |
)");
  EXPECT_THAT(feedback.messages, ElementsAre(" 12.5 does not have survey data.", HasText("Not all the sectors")));
}

TEST_F(BalanceText, TractData) {
  // Rows go by tract number, not by sector order. Percentages are weighted by census population,
  // (800 x 50 + 3,000 x 90) / 3,800 = 81.6, and income by households: 400 at 40,000 and 1,000 at
  // 54,000 average 50,000.
  EXPECT_EQ(Printed(FIBalTractData), R"(
               Trade Area Data by Census Tract

                                                                                 Median    Avg
   Census      2000     2009    % Chg    %      %     %      %       %      %     Hhld    Hhld
    Tract       Pop      Pop    00-09  Asian  Black  Hisp  White    <18    >65   Income   Size

     3.50     3,000     3,000    0.0    0.0    0.0    0.0   90.0    0.0    0.0   54,000   3.00
     7.00       800     1,000   25.0    0.0    0.0    0.0   50.0    0.0    0.0   40,000   2.00

 Totals       3,800     4,000
 Averages                       5.26    0.0    0.0    0.0   81.6    0.0    0.0   50,000   2.71
)");
  // With no census population there is no base for growth or weights, so the rates print as zero
  // and the income stays blank.
  market.Sectors[1].Demographics.CensusPop = 0;
  EXPECT_THAT(Printed(FIBalTractData), HasSubstr(R"(
     7.00         0     1,000    0.0    0.0    0.0    0.0    0.0    0.0    0.0             .00
)"));
}

TEST_F(BalanceText, ChainSummary) {
  settings.LowDraw = 85;
  // Bolt's draw of 80 is under the limit of 85, which moves it to *Other. Its share is still its
  // own 16,000 of 40,000. A requested chain without stores keeps a row of zeros.
  EXPECT_EQ(Printed(RptChainTotals, ChainOrder::Scripts, {"None", "Acme"}), R"(
Chain              # of   ---------------------Chain Total--------------------   Vol/   Avg   Market
Name               Facs        Volume      Average          Size       Average   SqFt  Image   Share

*Other               1         20,000       20,000         1,000         1,000  20.00   100    40.00
 Acme                1         10,000       10,000         1,000         1,000  10.00   100    25.00
 None                               0            0             0             0   0.00     0      .00

Totals               2         30,000                      2,000                               65.00
Averages                                    15,000                       1,000  15.00               |

* Chain includes facilities with draw less than 85.00
)");
}

TEST_F(BalanceText, ProfileWithChains) {
  market.Sectors[1].PCE = 20;
  // Potential is now 20,000 + 30,000. The text's total float is all that the stores do not take,
  // 50,000 - 26,000 = 24,000, while the table's Float is the sector float alone, 20% of 20,000.
  // Both stores have 1,000 square feet, and the first one is named as the largest.
  EXPECT_EQ(Printed(FIBalProfileCh), R"(
   Population and Potential Profile
                                          2009

Potential                              $50,000
P.C.S.                                  $12.50

2000 Census Population                   3,800
2009 Estimated Population                4,000
2012 Estimated Population                4,000

The current population in the study area is 4,000 people and the average
P.C.S. is $12.50, ranging from a high of $20.00 in Sector 1 to a low
of $10.00 in Sector 2.  The total potential is $50,000, and the 2
facilities identified are receiving $26,000 or a 52.% market share.
Total float, which consists of minor facilities and leakage, is $24,000
or 48.%.

The 2000 median income for the trade area is $49,333 with an average family |
size of 2.67 people.  Its demographic makeup is 80.0% white, .0% black,
.0% Hispanic and .0% Asian, with .0% under the age of 18, .0% over
the age of 65, .0% college and .0% military.





               Facility Profile

                                              2009

Number of Facilities - Total                     2 |

Total Trade Area Potential                 $50,000 |
Facility Sales Within Trade Area           $26,000 |
Facility Percent                               52.%
Float                                       $4,000 |
Float Percent                                   8.%

Highest Volume Facility                              |
    Bolt - Map Key 12.5                    $20,000   |
Largest Facility                                     |
    Acme - Map Key 1                         1,000 SF

Sales Per Square Foot - Average             $15.00   |
    High (Bolt - Map Key 12.5)              $20.00   |
    Low (Acme - Map Key 1)                  $10.00   |

Combined, the 2 facilities contain a total of 2,000 square feet with total
sales of $30,000.  The facilities average 1,000 square feet and $15,000
in sales.  The average sales per square foot are $15.00. |


Chains


Bolt
1 Facility
1,000 square feet
32.00% Market Share
The average weekly sales for the chain are $20,000 or $20.00 per square foot


Acme
1 Facility
1,000 square feet
20.00% Market Share
The average weekly sales for the chain are $10,000 or $10.00 per square foot
)");
}

TEST_F(BalanceText, ProfileOfAStore) {
  market.Facilities[1].Operation = 3.5f;
  // Volume here is Acme's observed 10,000, but the share is the modelled 47.50.
  EXPECT_THAT(Printed(FIBalProfileSt), HasSubstr(R"(
COMPETITION


                                Map Key 1
                                   Acme
                               Main & 1st


Weekly volume - $10,000 or $10.00 per sq. ft.      Ratings
47.50% Market Share
Total Area - 1,000 sq. ft.                         Operations -  3.5 |
)"));
  // A fact that reaches the ratings pushes them down a line.
  market.ModelHdr.SizeUnit = AreaUnit::SquareMetres;
  market.Facilities[2].ObsVol = 12e6;
  EXPECT_THAT(Printed(FIBalProfileSt), HasSubstr(R"(
Weekly volume - $12,000,000 or $12000.00 per sq. met.
                                                   Ratings
)"));
}

TEST_F(BalanceText, AProfileCompletesWithLongNamesAndNothingToDivideBy) {
  market.Facilities[2].Name = "Sixteen letters!";
  // The longest name and key push the volume to the right instead of being cut.
  market.Facilities[2].Key = 1234567;
  EXPECT_THAT(Printed(FIBalProfileCh), HasSubstr(R"(
    Sixteen letters! - Map Key 12345.67         $20,000   |
)"));
  // Without sectors there is no potential, and without area no rate; both divisions must yield
  // zero, while observed volumes still print.
  market.Sectors.Clear();
  for (Facility& facility : market.Facilities) facility.TotalArea = 0;
  EXPECT_THAT(Printed(FIBalProfileCh), HasSubstr("are $10,000 or $0.00 per square foot"));
  market.Facilities.Clear();
  // Even with no stores left, the report runs on to its COMPETITION heading.
  EXPECT_THAT(Printed(FIBalProfileSt), HasSubstr("per square foot are $.00. |\n\n\nCOMPETITION\n"));
}

}  // namespace
}  // namespace tarvo
