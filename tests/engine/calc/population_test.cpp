/*
 * Projects each sector's population and spending to another date, counted in months from the field
 * date. FindCurPop returns the projected figures and leaves the sectors as they are, while
 * CalcCurPop and CapCurPop store them in CurPop. InflatePCS and ApplyInflation divide the work on
 * PCE in the same way.
 */
#include "engine/calc/population.h"

#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// 1,000 people now, 1,600 in five years and `third` in ten.
Market Growing(std::int16_t third = 2000, std::int16_t limit = 0) {
  Market market;
  market.ModelHdr.Pop2Years = 5;
  market.ModelHdr.Pop3Years = 10;
  Sector& sector = market.Area(0, 0);
  sector.Pop2 = 1600;
  sector.Pop3 = third;
  sector.PopLimit = limit;
  return market;
}

TEST(Population, FollowsTheTrendThroughTheThreeDates) {
  struct Case {
    int months;
    std::int16_t third, limit, population;
  };
  // The trend is straight between dates, and the last slope goes on after the third: at 150 months
  // 2000 + 400 * 30 / 60 = 2200. Halves round to the even number, so 1600.5 becomes 1600 and
  // 1601.5 becomes 1602. A limit below the third population is ignored, and a falling trend stops
  // at 0.
  const Case cases[] = {
      {0, 2000, 0, 1000},   {30, 2000, 0, 1300},     {60, 2000, 0, 1600},     {90, 2000, 0, 1800},
      {90, 1601, 0, 1600},  {90, 1603, 0, 1602},     {120, 2000, 0, 2000},    {150, 2000, 0, 2200},
      {130, 2000, 0, 2067}, {150, 2000, 2100, 2100}, {150, 2000, 1900, 2200}, {240, 100, 0, 0},
  };
  for (const auto [months, third, limit, population] : cases) {
    Market market = Growing(third, limit);
    NoFeedback silent;
    EXPECT_EQ(FindCurPop(market, months, silent)[1], population) << months;
    market.ModelHdr.MarketMonths = months;
    CalcCurPop(market, silent);
    EXPECT_EQ(market.Sectors[1].CurPop, population) << months;
  }
}

TEST(Population, OnlyAScenarioGoesBackBeforeTheFieldDate) {
  Market market = Growing();
  NoFeedback silent;
  CapCurPop(market, -12, silent);
  // One year back on the first slope: 1000 - 600 / 5 = 880. FindCurPop stays at the field date
  // instead.
  EXPECT_EQ(market.Sectors[1].CurPop, 880);
  EXPECT_EQ(FindCurPop(market, -12, silent)[1], 1000);
}

TEST(Population, IsHeldToWhatASectorCanStore) {
  Market market = Growing(20000);
  RecordedFeedback feedback;
  // The last slope gives 20000 + 18400 * 60 / 60 = 38400, more than 16 bits with a sign can hold,
  // so the result stops at 32767.
  EXPECT_EQ(FindCurPop(market, 180, feedback)[1], 32767);
  CapCurPop(market, 180, feedback);
  EXPECT_EQ(market.Sectors[1].CurPop, 32767);
  EXPECT_THAT(feedback.messages, ElementsAre(" in find pop", HasText("temporary current population"),
                                             HasText("Sector 1 has a current population of 38400 which")));
}

TEST(Population, TheSecondCanBeFilledInBetweenTheOthers) {
  Market market = Growing(1500);
  market.ModelHdr.Pop2Years = 4;
  RecordedFeedback feedback;
  EXPECT_TRUE(CalcIntermediatePop(market, feedback));
  // Four tenths of the way from 1000 to 1500; the 1600 entered before is overwritten.
  EXPECT_EQ(market.Sectors[1].Pop2, 1200);
  // Equal dates are refused, since the second must lie strictly before the third.
  market.ModelHdr.Pop3Years = 4;
  EXPECT_FALSE(CalcIntermediatePop(market, feedback));
  EXPECT_THAT(feedback.messages, ElementsAre("The 2nd population date must be >0 and < the 3rd population date"));
}

TEST(Inflation, CompoundsYearsAndAddsSimpleInterestForMonths) {
  Market market = Growing();
  market.ModelHdr.Inflation = 5;
  // Whole years compound and the rest is added in proportion: 30 months give 10 * 1.05 * 1.05 *
  // 1.025 = 11.300625.
  const std::pair<int, float> cases[] = {{-12, 10}, {0, 10}, {6, 10.25}, {12, 10.5}, {30, 11.300625}};
  for (const auto& [months, value] : cases) EXPECT_FLOAT_EQ(InflatePCS(market, months)[1], value) << months;

  // The order matters: the first pass stores 10.5, and the second has to leave it there.
  for (const std::int16_t months : {12, -1}) {
    market.ModelHdr.MarketMonths = months;
    ApplyInflation(market);
    EXPECT_FLOAT_EQ(market.Sectors[1].PCE, 10.5) << "a market date before the field date changes nothing";
  }
}

}  // namespace
}  // namespace tarvo
