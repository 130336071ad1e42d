/*
 * Checks the reports that group sectors by lifestyle segment: sales, survey comparison,
 * demographics and user-defined columns. Segmented builds a market in which sales per store and
 * sector are given, so the expected sums follow straight from the test's own list. An aggregating
 * function then gathers sectors by segment, and the report lays out the result; the user-defined
 * reports take a grid of entered values instead. Segments come out in sorted order, whatever the
 * order of the sectors.
 */
#include "engine/reports/lifestyle/demographics_by_lifestyle.h"
#include "engine/reports/lifestyle/sales_by_lifestyle.h"
#include "engine/reports/lifestyle/survey_by_lifestyle.h"
#include "engine/reports/lifestyle/user_defined_report.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// One entry makes one sector, numbered by its place in the list from 1.
struct Resident {
  QString segment;
  std::int16_t people;
  float sales;  // Of every store.
};

// Ten scripts a head, and results that are given rather than calculated.
Market Segmented(const std::vector<Resident>& residents, int stores = 1) {
  // Stores and sectors must be in place before the matrices are sized. Distances and shares only
  // get the right dimensions; the volumes alone are filled, with sec - 1 because the list counts
  // from 0 and sectors from 1.
  Market market;
  market.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  for (int store = 0; store < stores; ++store) market.Store(0, 0);
  for (const Resident& resident : residents) market.Area(0, 1, resident.people).Lifestyle = resident.segment;
  market.DistanceMatrix = market.ShareMatrix = market.VolumeMatrix = Matrix(stores, market.NumSec());
  for (const int fac : OneTo(stores)) {
    for (const int sec : market.Sectors.Indexes()) market.VolumeMatrix.Set(fac, sec, residents[sec - 1].sales);
  }
  return market;
}

TEST(FacilityByLifestyle, FillsItsGroupsDownwardsWithTheSegmentsThatBuy) {
  // The two B1 sectors merge: 2,000 of 40,000 scripts is 5.00%. O8 has sales but no people, so its
  // share is 0.00 instead of a division by zero, and C3's half a script leaves it out.
  Market market = Segmented({{"O8", 0, 7}, {"B1", 1000, 1500}, {"A2", 100, 50}, {"B1", 3000, 500}, {"C3", 10, 0.5f}});
  market.Sectors[2].FloatPct = 50;
  market.Facilities[1].Key = 1250;
  const Sheet sheet = RptFacLifestyle(market, SalesBySegment(market, {1}).front());
  EXPECT_THAT(RowsFrom(sheet),
              ElementsAre("|FACILITY SALES AND MARKET SHARE BY LIFESTYLE SEGMENT", "||||Facility ID = 12.5    (Acme)",
                          "Mar 2009", "", "Lifestyle|Sales|M.S.||Lifestyle|Sales|M.S.||Lifestyle|Sales|M.S.", "",
                          "A2|50|5.00||O8|7|0.00", "B1|2,000|5.00", ""));
  EXPECT_TRUE(AllFinite(sheet));
}

TEST(FacilitiesByLifestyle, ListsEverySegmentWithSectorsAndSubtotalsEveryFirstCharacter) {
  Market market = Segmented({{"35", 100, 300}, {"30", 300, 100}, {"07", 100, 0}}, 3);
  market.ModelHdr.LifestyleMode = LifestyleCoding::DigitsOn;
  // A closed store keeps its column but shows dashes for figures.
  market.Facilities[2].Closed = true;
  const Sheet two = RptMultiFacLifestyle(market, SalesBySegment(market, {2, 1}));
  EXPECT_THAT(
      RowsFrom(two).first(16),
      ElementsAre("FACILITY SALES AND MARKET SHARE BY LIFESTYLE SEGMENT", "", "Mar 2009|2||1", "Facility|Acme||Acme",
                  "Lifestyle|--Sales--|--M.S.--|--Sales--|--M.S.--", "", "07|----|----|0|0.00", "30|----|----|100|3.33",
                  "35|----|----|300|30.00", "", "", "0|----|----|0|0.00", "1|----|----|0|0.00", "2|----|----|0|0.00",
                  "3|----|----|400|10.00", "4|----|----|0|0.00"));
  // Eight rows of heading and blanks, three segments and nine subtotals make 20. With only the
  // closed store below, no segment gets a row, which leaves 17.
  EXPECT_EQ(two.All(), (Block{1, 1, 8 + 3 + 9, 7}));

  const Sheet closed = RptMultiFacLifestyle(market, SalesBySegment(market, {2, 2, 2}));
  EXPECT_EQ(closed.All(), (Block{1, 1, 8 + 9, 8}));
  EXPECT_THAT(closed.Text(1, 4), HasText("FACILITY SALES"));
}

TEST(SurveyByLifestyle, ComparesAndCorrelatesSegmentsOverTheSurveyedSectors) {
  Market market = Segmented({{"A1", 100, 100}, {"A1", 300, 500}, {"A2", 100, 100}, {"C1", 100, 50}, {"A1", 900, 900}});
  // An entry's two figures multiply into sales: A1 has 20 x 10 + 4 x 50 = 400, which is 10% of the
  // 4,000 scripts in sectors 1 and 2. The second entry for sector 1 would add 81 and is ignored,
  // as is the one for a sector that does not exist. Sector 5 is not surveyed, so its 900 stays out
  // of the model's 600.
  market.CorrelationSets = {
      {.FacKey = 100,
       .Entries = {{100, 20, 10}, {200, 4, 50}, {300, 1, 150}, {400, 1, 50}, {100, 9, 9}, {9900, 1, 1}}}};
  RecordedFeedback feedback;
  // Shares 15, 10, 5 and 10, 15, 5: 25 / 50. Sales 600, 100, 50 and 400, 150, 50: 107,500 / sqrt(185,000 x 65,000).
  EXPECT_THAT(RowsFrom(RptSurveyLifestyle(market, SurveysBySegment(market, {1}, feedback))),
              ElementsAre("|||SURVEY REPORT BY LIFESTYLE", "", "Facility Map Key =  1|||||Acme", "",
                          "Lifestyle|||-----------Market Share-----------|||----------------Sales----------------",
                          "Segment|Model|Survey|Dif.|Model|Survey|Dif.", "", "", "A1|15.00|10.00|5.00|600|400|200",
                          "A2|10.00|15.00|-5.00|100|150|-50", "C1|5.00|5.00|0.00|50|50|0", "", "Totals|||0.00|||150",
                          "Correlation Coefficient|||0.50|||0.98", "", "", "A|14.00|11.00|3.00|700|550|150",
                          "C|5.00|5.00|0.00|50|50|0"));
  EXPECT_THAT(feedback.messages, ElementsAre());
}

TEST(SurveyByLifestyle, ASetThatFallsShortNeitherStopsNorIsOverwrittenByTheNext) {
  // Sector 2 has no people, and 100 people at 0.005 give sector 3 a demand of only half a script;
  // both stop their survey set. Sector 1 has a demand of exactly 1, which is enough.
  Market market = Segmented({{"A1", 100, 1}, {"A2", 0, 0}, {"A3", 100, 1}}, 3);
  market.Sectors[1].PCE = 0.01f;
  market.Sectors[3].PCE = 0.005f;
  market.CorrelationSets = {{.FacKey = 100, .Entries = {{9900, 1, 1}}},
                            {.FacKey = 300, .Entries = {{100, 1, 1}, {200, 1, 1}}},
                            {.FacKey = 300, .Entries = {{300, 1, 1}}},
                            {.FacKey = 300, .Entries = {{100, 1, 0.5f}}}};
  RecordedFeedback feedback;
  // Store 3's first two sets each leave a message, and its last still prints: 0.5 surveyed against
  // a demand of 1 is 50.00%. Store 2 has no set and is passed over silently, and store 1 gets its
  // heading.
  const Sheet sheet = RptSurveyLifestyle(market, SurveysBySegment(market, {3, 2, 1}, feedback));
  EXPECT_THAT(feedback.messages,
              ElementsAre(" Sector 2.00 ,which is in the survey data, has no demand.  Check current population and "
                          "PCS.  Report aborted",
                          HasText("Sector 3.00")));
  EXPECT_THAT(RowsFrom(sheet, 9).first(6),
              ElementsAre("A1|100.00|50.00|50.00|1|1|1", "", "", "|||SURVEY REPORT BY LIFESTYLE", "",
                          "Facility Map Key =  1|||||Acme"));
  EXPECT_EQ(FindRow(sheet, "Totals"), 0);
}

TEST(DemographicsByLifestyle, WeighsEverythingByTheCurrentPopulation) {
  // C4's income is (1,000 x 20,000 + 3,000 x 60,000) / 4,000 = 50,000, weighted by people, while
  // its size divides 4,000 by 400 + 1,500 households to give 2.11. A1 has nobody and gets no row.
  Market market = Segmented({{"C4", 1000, 0}, {"C4", 3000, 0}, {"A1", 0, 0}, {"B2", 30000, 0}});
  market.Sectors[1].Demographics = {.PctWhite = 900, .AvgHHSize = 250, .MedHHInc = 20'000};
  market.Sectors[2].Demographics = {.PctWhite = 500, .AvgHHSize = 200, .MedHHInc = 60'000};
  market.Sectors[2].PCE = 20;
  // A base population far from the current 3,000 would distort the averages if it were used as the
  // weight.
  market.Sectors[2].BasePop = 5;
  // 30,000 people times an income of 90,000 is 2.7 billion, more than a signed 32-bit integer
  // holds, yet 90,000 must come back. The differing digits below expose a swapped column.
  Sector& large = market.Sectors[4];
  large.Demographics = {0, 11, 22, 33, 55, 0, 66, 77, 90'000};
  large.PctOther = 44, large.PctCollege = 88, large.PctMilitary = 99;
  EXPECT_THAT(RowsFrom(RptLifestyleDemo(market, DemographicsBySegment(market)), 7),
              ElementsAre("B2|30,000|10.00|300,000|1.00|90,000|1.10|2.20|3.30|4.40|5.50|6.60|7.70|8.80|9.90",
                          "C4|4,000|17.50|70,000|2.11|50,000|60.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00", ""));
}

TEST(UserDefinedReport, AggregatesEachRowIntoTheSegmentOfItsOwnSector) {
  const Market market = Segmented({{"B1", 100, 0}, {"B1", 300, 0}, {"B1", 100, 0}, {"A1", 0, 0}});
  Sheet grid(0, 2);
  grid.ColumnAt(2).heading = "visits";
  grid.ApplyToColumn(2, NumberStyle(1));
  // Rows run from sector 4 down to 1, so taking the row number for the sector would put 1,234.5 in
  // B1 instead of A1.
  for (const auto& row : {std::vector<Entry>{4, 1234.5}, {3, "n/a"}, {2, 20}, {1, 10}}) grid.Append(row);

  using enum Aggregation;
  // One column is aggregated three ways. In B1 the text n/a adds nothing but still counts: the
  // average is 30 / 3, and the weighted value is (20 x 300 + 10 x 100) / 500 = 14.0. A1 has no
  // people, so its weighted value is 0.0.
  UserReport report{.columns = {{2, Sum}, {2, Average}, {2, WeightedByCurPop}}};
  const Sheet plain = SecRptByLifestyle(market, grid, {4, 3, 2, 1}, report);
  EXPECT_THAT(RowsFrom(plain).first(6),
              ElementsAre("", "Lifestyle|visits|visits|visits", "", "A1|1,234.5|1,234.5|0.0", "B1|30.0|10.0|14.0", ""));
  EXPECT_EQ(plain.Rows(), 120 + 3);

  // The title fills the first row, which stays blank without one. Listed by sector, nothing is
  // aggregated, so each column repeats the entry and n/a survives as text.
  report.title = "Trips";
  EXPECT_THAT(
      RowsFrom(SecRptBySector(grid, report)).first(6),
      ElementsAre("|Trips", "", "Sector|visits|visits|visits", "", "4|1,234.5|1,234.5|1,234.5", "3|n/a|n/a|n/a"));
}

}  // namespace
}  // namespace tarvo
