/*
 * Checks the market profile, the store sheets and the primary potential narrative by rendering
 * them to text and comparing rows, widths and formats. Two builder functions supply the markets,
 * and each test changes its own copy before it asks for a report. The builders write the modelled
 * volumes into FacVolume by hand, so most tests need no calculation; a test that adds stores to
 * the profile runs CalcMkt first. Many checks address rows by number, so a row added to or dropped
 * from a report's layout shifts the expectations that lie below it.
 */
#include "engine/calc/market.h"
#include "engine/reports/market/primary_potential_report.h"
#include "engine/reports/market/profile_report.h"
#include "engine/reports/market/store_pages.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// Rows count from 1 and both ends are included, whereas section() counts from 0, hence the two
// subtractions.
QString RowsText(const Sheet& sheet, int first, int last) {
  return SheetText(sheet).section(u'\n', first - 1, last - 1);
}

// A potential of 200,000, of which the stores are observed to take 50,000 and modelled to take 30, 15 and 5 percent.
Market Town() {
  Market market;
  // Five years after the March 2009 field date gives the March 2014 column of the population
  // estimates.
  market.ModelHdr.Pop3Years = 5;
  // Keys are held in hundredths, so 1250 prints as 12.5. The draw of 50 means that 10,000 of the
  // 20,000 observed comes from the trade area; the other two stores keep a draw of 100 and bring
  // in 30,000 and 10,000, which makes up the 50,000.
  market.Store(0, 0, "Alpha") = {.Key = 1250,
                                 .Name = "Alpha",
                                 .SalesArea = 8000,
                                 .TotalArea = 10000,
                                 .ObsVol = 20000,
                                 .Draw = 50,
                                 .Image = 100,
                                 .ImageRank = 2,
                                 .Operation = 3.6f,
                                 .RxRating = 5,
                                 .Grocery = 1,
                                 .XStreet = "Elm & 5th",
                                 .Hours = "9-9",
                                 .RxHours = "9-6",
                                 .AdjRetail = "1500",
                                 .Parking = 1200,
                                 .Pharmacists = 2,
                                 .ScriptCnt = 2000,
                                 .DriveThru = -1,
                                 .AvgScript = 2.5f,
                                 .Extra = {.City = "Dayton", .State = "OH", .Chain = "Alpha"}};
  market.Store(0, 0, "Beta").TotalArea = 12000;
  market.Facilities[2].ObsVol = 30000;
  // The leading space must not start a chain of its own: this store is reported together with the
  // first one under Alpha.
  market.Store(0, 0, " Alpha").TotalArea = 5000;
  // These stand in for a calculation. The store pages take their share from here, 60,000 / 200,000
  // = 30% for the first store, while the facility and chain figures of the profile use the
  // observed volumes.
  market.FacVolume = {60000, 30000, 10000};

  // Percentages are in tenths and household sizes in hundredths: 800 is 80.0% and 200 is 2.00
  // people. Percentages are weighted by current population, so white is 0.4 * 80 + 0.6 * 50 =
  // 62.0%.
  market.Area(0, 0, 4000).Demographics = {
      .CensusPop = 3000, .PctWhite = 800, .PctBlack = 200, .AvgHHSize = 200, .PctUnder18 = 100, .MedHHInc = 30000};
  market.Area(0, 0, 6000).Demographics = {
      .CensusPop = 6000, .PctWhite = 500, .PctAsian = 500, .AvgHHSize = 300, .PctOver65 = 250, .MedHHInc = 50000};
  // Potential is people times PCE: 4,000 * 35 + 6,000 * 10 = 200,000, or 20.00 a head. The float
  // of 10% applies to this sector's 140,000, which gives 14,000 or 7.00% of the whole.
  market.Sectors[1].PCE = 35;
  market.Sectors[1].FloatPct = 10;
  // Sector 1 has no third population and counts with its current 4,000, so the 2014 estimate is
  // 10,500.
  market.Sectors[2].Pop3 = 6500;
  market.Sectors[2].PctCollege = 50;
  return market;
}

TEST(MarketProfile, DescribesThePeopleTheFacilitiesAndTheChainsByShare) {
  const Sheet sheet = RptMktProfile(Town(), ProfileKind::Chains);
  EXPECT_EQ(sheet.Rows(), 71);
  // Chains are ordered by observed share within the area: Beta has 30,000 / 200,000 = 15% and
  // comes before Alpha, whose two stores bring in 10,000 each for 10%. Alpha's average of 15,000
  // is per store, from the full 30,000 observed. Income comes out at 40,000, not the 42,000 that
  // weighting by people would give.
  EXPECT_EQ(SheetText(sheet).trimmed(), R"(||Population and Potential Profile
||March 2009

|Potential||$200,000
|P.C.S.||$20.00

|2000 Census Population||9,000
|March 2009 Estimated Population||10,000
|March 2014 Estimated Population||10,500

|The current population in the study area is 10,000 and the average P.C.S. is  $20.00, ranging
|from a high of  $35.00 in sector 1 to a low of  $10.00 in sector 2.  The total potential is
|$200,000 and the 3 facilities identified are receiving $50,000 or a 25.00% market share.
|Total float, which consists of minor facilities and leakage, is  $150,000 or 75.%.

|The 2000 median average income for the trade area is $40,000 with an average family size of
|2.50.  Its demographic make-up is 62.0% white, 8.0% black, .0% Hispanic and 30.0% Asian with
|4.0% under the age of 18 and 15.0% over the age of 65 and 3.0% college and .0% military.





||Facility Profile
||March 2009

|Number of Facilities - Total||3

|Potential||$200,000
|Facility Sales Within Trade Area||$50,000
|Facility Percent||25.00|%
|Float||$14,000
|Float Percent||7.00|%

|Highest Volume Facility
|Beta - Map Key 2.||$30,000
|Largest Facility
|Beta - Map Key 2.||12,000|SF

|Sales Per Square Foot - Average||$2.22
|High (Beta - Map Key 2.)||$2.50
|Low (Alpha - Map Key 12.5)||$2.00

|Combined the 3 facilities contain a total of 27,000 square foot with total sales of $60,000.
|The facilities average 9,000 square foot and $20,000 in sales.  The average sales per  square foot is
|$2.22.  There are 2.7 square foot per capita, .37 persons per square foot and 3,333 persons per
|facility.


|Chains


|Beta
|1 Facility
|12,000 square foot
|15.00% Market Share
|The average weekly sales for the chain are $30,000 or $2.50 per square foot


|Alpha
|2 Facilities
|15,000 square foot
|10.00% Market Share
|The average weekly sales for the chain are $15,000 or $2.00 per square foot)");
}

TEST(MarketProfile, HasNoLowFromAThousandUpAndNoSizeRowsWithoutSizes) {
  Market market = Town();
  // Ten square feet each puts the stores at 2,000, 3,000 and 1,000 dollars per square foot. The
  // lowest has reached a thousand, so row 42, where the low would stand, is blank.
  for (Facility& store : market.Facilities) store.TotalArea = 10;
  EXPECT_EQ(RowsText(RptMktProfile(market, ProfileKind::Chains), 41, 42), "|High (Beta - Map Key 2.)||$3,000.00\n");

  // Without sizes the rows for the largest facility and for sales per square foot are left blank
  // but keep their place, so Beta's sentence is still on row 57, with 0.00 in place of a division
  // by zero.
  for (Facility& store : market.Facilities) store.TotalArea = 0;
  const Sheet sheet = RptMktProfile(market, ProfileKind::Chains);
  EXPECT_EQ(RowsText(sheet, 37, 42).trimmed(), "");
  EXPECT_THAT(RowText(sheet, 57), HasText("$30,000 or $0.00 per"));
}

TEST(MarketProfile, WidensForALongStoreNameOnly) {
  Market market = Town();
  EXPECT_EQ(RptMktProfile(market, ProfileKind::Stores).ColumnAt(3).width, 9);
  // Sixteen letters do not fit the standard width of 9, so the column has to grow with the name.
  market.Facilities[1].Name = "WHOLESOME MARKET";
  EXPECT_GT(RptMktProfile(market, ProfileKind::Stores).ColumnAt(3).width, 15);
}

TEST(MarketProfile, HasAPageForTheLastOfVeryManyStores) {
  Market market = Town();
  while (market.NumFac() < 1399) market.Store(0, 0);
  // This is store 1400. Its rows below, 37,826 and 33,579, both lie beyond 32,767, so a row number
  // kept in 16 signed bits would fail here.
  market.Store(0, 0, "Last");
  // Town provides modelled volumes for three stores only, so the enlarged market is calculated
  // before the reports read it.
  NoFeedback silent;
  CalcMkt(market, silent);
  // In the profile a page takes 27 rows and the name of store n is on row 27n + 26, which is 53
  // for the first. A store sheet takes 24 rows with the name on its third, hence 1399 full blocks
  // and 3.
  EXPECT_EQ(RptMktProfile(market, ProfileKind::Stores).Text(27 * 1400 + 26, 3), "Last");
  EXPECT_EQ(RptStoreSheets(market).Text(24 * 1399 + 3, 2), "Last");
}

TEST(MarketProfile, TheClientOptionReportsTotalAreasInASalesAreaModel) {
  Market market = Town();
  // By sales area Alpha is the largest with 8,000. With the client option set, the profile goes by
  // total area even in this model, and Beta leads with 12,000.
  market.ModelHdr.SizeKey = SizeBasis::SalesArea;
  const auto largest = [&market](std::int16_t option) {
    return RowText(RptMktProfile(WithProfileSizes(market, {.ClientOption = option}), ProfileKind::Chains), 38);
  };
  EXPECT_EQ(largest(0), "|Alpha - Map Key 12.5||8,000|SF");
  EXPECT_EQ(largest(1), "|Beta - Map Key 2.||12,000|SF");
}

TEST(MarketProfile, GivesEachStoreAPage) {
  const Sheet sheet = RptMktProfile(Town(), ProfileKind::Stores);
  EXPECT_EQ(sheet.Rows(), 3 * 27 + 51);
  // Ratings are rounded to whole numbers, so 3.6 prints as 4. Script sales are 2,000 * 2.50 =
  // 5,000, a quarter of the 20,000 observed. Row 79 starts the next store's page, 27 rows after
  // this one.
  EXPECT_EQ(RowsText(sheet, 50, 82), R"(|COMPETITION

||Map Key 12.5
||Alpha
||Elm & 5th
||Dayton, OH

|Weekly Volume - $20,000 or $2.00 per square foot|||Ratings
|30.00% Market Share
|Total Area - 10,000 square foot|||Operations - 4
|Sales Area - 8,000 square foot|||External Conditions - 0
|Check Outs -|||Internal Conditions - 0
|Primary Parking - 1,200|||OTC Drugs - 0
|Drive Thru - Yes|||Health & Beauty Care - 0
|Store Hours - 9-9|||Cosmetics - 0
|Rx Hours - 9-6|||General Merchandise - 0
|Number of Pharmacists - 2|||Pharmacy - 5
|Number of Scripts - 2,000|||Seasonal - 0
|Average Script - $2.50|||Snack - 0
|Total Script - $5,000|||Grocery - 1
|% Rx Distribution - 25.0%
|Adjacent Retail - 1,500
|Draw  - 50
|Image - 100
|Image Rank - 2 of 3

|Evaluation Ratings: 0-N/A; 1-Poor; 2-Below Average; 3-Average; 4-Above Average; 5-Excellent


||Map Key 2.
||Beta

)");
}

TEST(StoreSheets, FrameABlockForEachStore) {
  Market market = Town();
  // A sales area of zero must leave the size blank and the rate at $0.00 instead of dividing by
  // it.
  market.Facilities[1].SalesArea = 0;
  const Sheet sheet = RptStoreSheets(market);
  EXPECT_EQ(sheet.Rows(), 3 * 24);
  // Unlike the profile, the sheets round the map key to a whole number, so 12.5 appears as 13. Row
  // 26 is the second row of the next block and shows that blocks are 24 rows long.
  EXPECT_EQ(RowsText(sheet, 1, 26), R"(
|Map Key 13
|Alpha
|Elm & 5th
|Weekly Volume: $20,000|Ratings
|Market Share: 30.00%
|Total Area: 10,000 sq. ft., $2.00 per sq. ft.|Operations: 4
|Sales Area:  sq. ft., $0.00 per sq. ft.|External Conditions: 0
|Check Outs:|Internal Conditions: 0
|Drive Thru: Yes|OTC Drugs: 0
|Primary Parking: 1,200|Health & Beauty Care: 0
|Store Hours: 9-9|Cosmetics: 0
|Rx Hours: 9-6|General Merchandise: 0
|Number of Pharmacists: 2|Pharmacy: 5
|Number of Scripts: 2000|Seasonal: 0
|Average Script: $2.50|Snack: 0
|Total Script: $5,000|Grocery: 1
|% Rx Distribution: 25.0%
|Adjacent Retail: 1,500
|Draw : 50
|Image: 100
|Image Rank: 2 of 3

|Evaluation Ratings: 0 - N/A; 1 - Poor; 2 - Below Average; 3 - Average; 4 - Above Average; 5 - Excellent

|Map Key 2)");
  EXPECT_EQ(sheet.FormatAt(4, 3).background, 0xF0F0F0);
  EXPECT_TRUE(sheet.FormatAt(4, 3).HasBorder(Edge::Bottom));
  EXPECT_TRUE(sheet.FormatAt(24, 2).HasBorder(Edge::Bottom));
}

Market TwoSupermarkets() {
  Market market;
  // With sector 2 at 12 a head the potential is 20,000 + 36,000 + 50,000 = 106,000, an average of
  // 10.60.
  for (const std::int16_t people : {2000, 3000, 5000}) market.Area(0, 0, people);
  market.Sectors[2].PCE = 12;
  for (const int tens : {2, 3}) {
    Facility& store = market.Store(0, 0);
    // The stores have 20,000 and 30,000 square feet and sell 40,000 and 60,000, both 2.00 per
    // square foot. At a draw of 80 they take 80,000 from the area, 75.47% of the potential, which
    // leaves 26,000 as leakage.
    store.TotalArea = tens * 10000;
    store.ObsVol = tens * 20000;
    store.Draw = 80;
  }
  // These are 40% and 60% of the potential. They differ from the observed volumes, so a report
  // shows which of the two it used.
  market.FacVolume = {42400, 63600};
  return market;
}

// The result is unwrapped without a check, so this is only for markets that do have a primary
// potential.
Sheet Narrative(const Model& model) { return RptTAPotential(model, PrimaryPotentialOf(model).value()); }

TEST(PrimaryPotential, TellsTheMarketInWords) {
  const Sheet sheet = Narrative(TwoSupermarkets());
  EXPECT_EQ(sheet.Text(3, 1),
            "       The current population in the trade area is 10,000.  The average P.C.S. is  $10.60, ranging from a "
            "high of  $12.00 in sector 2 to a low of  $10.00 in sectors 1 and 3.  Total grocery store expenditure "
            "potential is $106,000.  Of this potential, the 2 supermarkets surveyed contain a total of 50,000 square "
            "feet, averaging 25,000 square feet with an  average dollars per square foot of  $2.00.  These 2 "
            "facilities capture $80,000 or a 75.47% market share.  There are 5.0 square feet per capita, .200 persons "
            "per square foot, and 5,000.00 persons per facility.  Total leakage in this market is  $26,000 or 24.53% "
            "and is accounted for by small convenience stores (Or explain leakage - Warehouse club, Commissaries, "
            "etc.).");
  EXPECT_EQ(RowText(sheet, 5),
            "There are zero price impact competitors  affecting this trade area capturing a .00% market share.  The "
            "price impact square footage that is attributed to the trade area is 0 square feet at $0.00 per square "
            "foot.");
  EXPECT_EQ(RowsText(sheet, 9, 13), R"(Trade Area              Mar 2009

Population                    10,000
Potential                     106,000
Facility Scripts           80,000)");
}

TEST(PrimaryPotential, HeadsTheTotalsOfATacticWithTheMarketDate) {
  Market market = TwoSupermarkets();
  market.ModelMode = Mode::Tactics;
  // Fourteen months after March 2009 is May 2010. In Balance mode the same heading shows the field
  // date.
  market.ModelHdr.MarketMonths = 14;
  EXPECT_EQ(RowText(Narrative(market), 9), "Trade Area              May 2010");
}

TEST(PrimaryPotential, CountsPriceCompetitorsInTheModelsUnit) {
  Market market = TwoSupermarkets();
  market.ModelHdr.SizeUnit = AreaUnit::SquareMetres;
  // Its type alone makes the store a price competitor. The area attributed is 80% of 20,000 =
  // 16,000, and the modelled 42,400 over it gives 2.65; the unit changes the wording, not the
  // figures.
  market.Facilities[1].Extra.FacType = "PRICE";
  const Sheet sheet = Narrative(market);
  EXPECT_EQ(RowText(sheet, 5),
            "There is one price impact competitor affecting this trade area capturing a 40.00% market share.  The "
            "price impact floor area that is attributed to the trade area is 16,000 square meters at $2.65 per "
            "square meter.");
  EXPECT_FALSE(SheetText(sheet).contains("square feet"));
  EXPECT_FALSE(SheetText(sheet).contains("footage"));
}

TEST(PrimaryPotential, ListsTiedSectorsUntilTheParagraphIsFull) {
  Market market = TwoSupermarkets();
  // The new sectors share the low of 10.00 with sectors 1 and 3. Naming 202 of them would overrun
  // the paragraph, so the list must stop within 800 characters.
  for (int added = 0; added < 200; ++added) market.Area(0, 0);
  const QString paragraph = Narrative(market).Text(3, 1);
  EXPECT_THAT(paragraph, HasText("in sectors 1, 3, 4, 5,"));
  EXPECT_LE(paragraph.trimmed().size(), 800);
}

}  // namespace
}  // namespace tarvo
