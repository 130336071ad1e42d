/*
 * Checks the sector measures used to color a map or select sectors: their printed form, captions,
 * ranges, classes and comparisons. The tests fill sectors with values in their stored units, such
 * as percentages in tenths, and read them back through the same measures that themes and
 * selections use. Themes and selections have separate field lists, which differ in the radius they
 * look at.
 */
#include "engine/maps/themes.h"

#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using enum SectorMeasure;
using testing::ElementsAre;

TEST(SectorMeasures, PrintUnderTheirMasks) {
  Market market;
  // With a population of 900 and 10.00 per head, the potential is 9,000, of which 20% floats:
  // 1,800, leaving 7,200. Growth is from 1,000 to 900, or -10%, and future growth from 900 to 990,
  // or 10%.
  Sector& sector = market.Area(1, 1, 900);
  sector.FloatPct = 20;
  sector.Pop3 = 990;
  // Stored in tenths, so 125 prints as 12.5; the household size below is in hundredths.
  sector.PctCollege = 125;
  sector.Tract = 101.5;
  // This half rounds up to 7.13, where rounding to even would give 7.12.
  sector.ExtraValues[3] = 7.125;
  sector.Demographics = {.CensusPop = 1000, .AvgHHSize = 250, .MedHHInc = 45250};
  const std::pair<SectorMeasure, const char*> cases[] = {{FloatDollars, "1800"},
                                                         {FloatDollarsExact, "1800"},
                                                         {Potential, "9000"},
                                                         {Available, "7200"},
                                                         {Growth, "-10.0"},
                                                         {FutureGrowth, "10.0"},
                                                         {PerCapita, "10.00"},
                                                         {HouseholdSize, "2.5"},
                                                         {HouseholdIncome, "45,250"},
                                                         {PctCollege, "12.5"},
                                                         {Radius, "2.0"},
                                                         {OwnRadius, ".0"},
                                                         {Tract, "101.50"},
                                                         {Lifestyle, "O8"},
                                                         {ExtraColumnMeasure(3), "7.13"}};
  for (const auto& [measure, text] : cases) EXPECT_EQ(MeasureText(measure, sector, market.ModelHdr), text);
  EXPECT_TRUE(IsDecline(Growth, sector, market.ModelHdr));
  EXPECT_FALSE(IsDecline(FutureGrowth, sector, market.ModelHdr));

  // Growth from a population of 0 must print as 0.0 and not divide by it, while a count of 0
  // prints as nothing.
  const Sector& empty = market.Area(2, 2, 0);
  EXPECT_EQ(MeasureText(Growth, empty, market.ModelHdr), "0.0");
  EXPECT_EQ(MeasureText(CensusPop, empty, market.ModelHdr), "");
}

TEST(Themes, FutureGrowthRunsFromTheMarketDate) {
  Market market;
  EXPECT_EQ(ThemeFields(market)[7].caption, "Future Growth (09-12)");
  market.ModelMode = Mode::Tactics;
  // Each 12 months move the start by a year: 24 turn 09 into 11. With 36 it reaches 12, the end
  // year, so no span is left and the field is unavailable.
  market.ModelHdr.MarketMonths = 24;
  EXPECT_EQ(SelectionFields(market)[7].caption, "Future Growth (11-12)");
  market.ModelHdr.MarketMonths = 36;
  EXPECT_EQ(ThemeFields(market)[7].caption, "Future Growth is NOT AVAILABLE");
  EXPECT_FALSE(IsAvailable(market, ThemeFields(market)[7]));
}

TEST(Themes, AValueOnAThresholdFallsIntoTheLowerClass) {
  Market market;
  for (const int income : {85001, 85000, 65000, 25001, 25000}) market.Area(1, 1).Demographics.MedHHInc = income;
  // Four thresholds make five classes, and a value must exceed a threshold to be in the class
  // above it: 85,001 is in class 0 but 85,000 in class 1.
  EXPECT_THAT(ThemeClasses(market, HouseholdIncome, {85000, 65000, 45000, 25000}), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(FieldRangeText(market, ThemeFields(market)[10]), "Median Household Income  Range 25,000 - 85,001");
}

TEST(Themes, ThresholdsMustBeNumbersThatDescend) {
  EXPECT_THAT(ReadThresholds({" 5", "0", "-1.5", "-2"}).value(), ElementsAre(5, 0, -1.5, -2));
  // Every box must be a number before the order is looked at, so the blank is reported although 1
  // and 2 already ascend. Boxes count from 0.
  const ThresholdRefusal blank = ReadThresholds({"1", "2", " ", "x"}).error();
  EXPECT_EQ(blank.message, "All rangess must be numeric -   is not numeric");
  EXPECT_EQ(blank.box, 2);
  // Equal neighbors are refused too, and the lower box of the pair is named.
  const ThresholdRefusal equal = ReadThresholds({"10", "10", "5", "1"}).error();
  EXPECT_EQ(equal.message, "10 is greater than 10  Each number must be less than the one above it.");
  EXPECT_EQ(equal.box, 1);
}

TEST(Themes, SelectionComparesExactlyAndOnlyItUsesTheDefaultRadius) {
  Market market;
  // 33.3 has no exact binary form, so the stored 333 tenths must be brought to the same float for
  // Equal to match.
  for (const int tenths : {332, 333, 334}) market.Area(1, 1).Demographics.PctWhite = std::int16_t(tenths);
  EXPECT_THAT(SelectSectors(market, PctWhite, Comparison::Less, 33.3f), ElementsAre(1, 0, 0));
  EXPECT_THAT(SelectSectors(market, PctWhite, Comparison::Equal, 33.3f), ElementsAre(0, 1, 0));
  EXPECT_THAT(SelectSectors(market, PctWhite, Comparison::Greater, 33.3f), ElementsAre(0, 0, 1));

  market.Sectors[1].Radius = 0.5;
  // Sectors 2 and 3 have no radius of their own and are selected by the default of 2. The theme's
  // range below shows them as 0.
  EXPECT_THAT(SelectSectors(market, SelectionFields(market)[12].measure, Comparison::Equal, 2), ElementsAre(0, 1, 1));
  EXPECT_EQ(FieldRangeText(market, ThemeFields(market)[12]), "Radius  Range 0 - 0.5");
}

}  // namespace
}  // namespace tarvo
