/*
 * Derives sector figures from demographics: spending per head from income and household size, its
 * shift towards older people, and a radius from density. CalcRegularPCE compares each sector with
 * the region in the header and writes nothing unless all the figures it needs are there.
 * ModifyPCEByAge works on the PCE already stored.
 */
#include "engine/calc/sector_values.h"

#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// Sector 1 is like its region. Sector 2 has ten times the income and a tenth of the household size.
Market Region() {
  Market market;
  market.ModelHdr.RegionPCE = 12;
  market.ModelHdr.RegionHHSize = 3;
  market.ModelHdr.RegionHHIncome = 40000;
  // Household sizes in a sector are in hundredths, so 300 equals the region's 3. Shares such as
  // PctOver65 are in tenths of a percent, so 500 is half the people.
  market.Area(0, 0).Demographics = {.AvgHHSize = 300, .MedHHInc = 40000};
  market.Area(0, 0).Demographics = {.AvgHHSize = 30, .PctOver65 = 500, .MedHHInc = 400000};
  return market;
}

TEST(RegularPCE, FollowsIncomeAndHouseholdSizeAndMayDiscountStudents) {
  for (const bool lower : {false, true}) {
    Market market = Region();
    market.Sectors[1].PctCollege = 200;
    RecordedFeedback feedback;
    // The recorded answer stands for the user's reply on students. It lowers only sector 1, which
    // has some.
    feedback.answer = lower;
    EXPECT_TRUE(CalcRegularPCE(market, feedback));
    EXPECT_FLOAT_EQ(market.Sectors[1].PCE, lower ? 12 * 0.85 : 12);
    // Ten times the income and a tenth of the household size raise the figure by factors of just
    // 1.5 and 1.6, to 28.8.
    EXPECT_FLOAT_EQ(market.Sectors[2].PCE, 12 * 1.5 * 1.6);
  }
}

TEST(RegularPCE, ChangesNothingWhenAFigureIsMissing) {
  // In the first case both regional figures are too small, and only the household size is
  // reported, so it is checked first.
  const std::pair<void (*)(Model&), QString> cases[] = {
      {[](Model& m) { m.ModelHdr.RegionHHSize = m.ModelHdr.RegionHHIncome = 0.4; }, "Household Size"},
      {[](Model& m) { m.ModelHdr.RegionHHIncome = 0; }, "Household Income"},
      {[](Model& m) { m.ModelHdr.RegionPCE = 0; }, "The Region PCS"},
      {[](Model& m) { m.Sectors[2].Demographics.AvgHHSize = 0; }, "All sectors must"},
  };
  for (const auto& [change, message] : cases) {
    Market market = Region();
    change(market);
    RecordedFeedback feedback;
    EXPECT_FALSE(CalcRegularPCE(market, feedback));
    EXPECT_THAT(feedback.messages, ElementsAre(HasText(message)));
    // Sector 1 is complete, yet it keeps its 10 when sector 2 lacks a figure, so the sectors are
    // checked before the first is changed.
    EXPECT_EQ(market.Sectors[1].PCE, 10);
  }
}

TEST(AgePCE, ShiftsThePotentialTowardsTheOld) {
  Market market = Region();
  NoFeedback silent;
  EXPECT_FALSE(ModifyPCEByAge(market, 1, silent));
  EXPECT_TRUE(ModifyPCEByAge(market, 2, silent));
  // With a ratio of 2, sector 2 counts 1.5 times because half its people are old. The total of
  // 20,000 is kept: 1,000 * 8 + 1,000 * 12.
  EXPECT_FLOAT_EQ(market.Sectors[1].PCE, 8);
  EXPECT_FLOAT_EQ(market.Sectors[2].PCE, 12);

  // Without people there is no total to spread, and the values stay as they were.
  for (Sector& sector : market.Sectors) sector.CurPop = 0;
  ModifyPCEByAge(market, 2, silent);
  EXPECT_FLOAT_EQ(market.Sectors[2].PCE, 12);
}

TEST(SectorRadius, FollowsTheDensityWhereThereIsOne) {
  Market market;
  market.Area(0, 0, 20000).Area = 2;
  // This sector has no area and therefore no density, so its own radius is kept.
  market.Area(0, 0).Radius = 7;
  CalcSectorRadii(market, {1, 2});
  EXPECT_FLOAT_EQ(market.Sectors[1].Radius, 1.4926);
  EXPECT_EQ(market.Sectors[2].Radius, 7);
}

}  // namespace
}  // namespace tarvo
