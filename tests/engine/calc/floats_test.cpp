#include "engine/calc/floats.h"

#include <cmath>

#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// A potential of 20,000, of which the store explains 16,000. Its pulls are 2,000 and 500.
Market TwoSectors() {
  Market market;
  market.Store(0, 0).ObsVol = 16000;
  market.Area(0, 0).FloatPct = 5;
  market.Area(4, 0).FloatPct = 10;
  return market;
}

std::vector<float> FloatsOf(const Model& model) {
  std::vector<float> floats;
  for (const Sector& sector : model.Sectors) floats.push_back(sector.FloatPct);
  return floats;
}

auto Sharing40As(double first, double second) {
  return ElementsAre(FloatNear(40 * first / (first + second), 1e-4), FloatNear(40 * second / (first + second), 1e-4));
}

const std::function<void(Model&, Feedback&)> kMethods[] = {CalcFloatEven, CalcFloatMod, CalcFloatLog, AdjustFloat};

TEST(Floats, EachMethodSharesOutTheUnexplainedPotentialInItsOwnProportions) {
  const std::pair<double, double> proportions[] = {
      {1, 1}, {std::log(4), std::log(44)}, {1 / std::log(24), 1 / std::log(9)}, {5, 10}};
  for (int method = 0; method < std::ssize(kMethods); ++method) {
    Market market = TwoSectors();
    RecordedFeedback feedback;
    CalcMkt(market, feedback);
    kMethods[method](market, feedback);
    EXPECT_THAT(FloatsOf(market), Sharing40As(proportions[method].first, proportions[method].second)) << method;
    EXPECT_THAT(feedback.messages, ElementsAre());
    EXPECT_FALSE(market.ModelComputed);
  }
}

TEST(Floats, AFailedMarketCheckChangesNone) {
  for (const auto& method : kMethods) {
    Market market = TwoSectors();
    market.Facilities[1].ObsVol = 30000;
    RecordedFeedback feedback;
    method(market, feedback);
    EXPECT_THAT(FloatsOf(market), ElementsAre(5, 10));
    EXPECT_THAT(feedback.messages, ElementsAre(HasText("potential is less")));
  }
}

TEST(Floats, TheLogFloatSeesASectorThatWasMovedOutOfReach) {
  Market market = TwoSectors();
  RecordedFeedback feedback;
  CalcMkt(market, feedback);
  market.Sectors[2].Lon = 50;
  market.DistancesComputed = false;
  CalcFloatLog(market, feedback);
  EXPECT_THAT(feedback.messages, ElementsAre("sector 2 has no demand allocated to area stores.  Check location, "
                                             "current population, PCS and float"));
  EXPECT_THAT(FloatsOf(market), ElementsAre(5, 10));
}

TEST(Floats, WhatACappedSectorCannotHoldGoesToTheOthers) {
  Market market = TwoSectors();
  market.Facilities[1].ObsVol = 2000;
  NoFeedback silent;
  CalcFloatMod(market, silent);
  EXPECT_THAT(FloatsOf(market), ElementsAre(FloatNear(80.01, 1e-4), 99.99f));
}

TEST(Floats, AdjustingKeepsFixedFloatsAndOnlyReportsLeakage) {
  Market market = TwoSectors();
  market.Facilities[1].ObsVol = 4000;
  market.Sectors[1].FixFloat = true;
  RecordedFeedback feedback;
  EXPECT_TRUE(AdjustFloat(market, feedback));
  EXPECT_THAT(FloatsOf(market), ElementsAre(5, 155));
  EXPECT_THAT(feedback.messages, ElementsAre(" Sector 2 has leakage >100"));
}

// The store leaves 4,000 of the potential of 20,000 unexplained, and sector 1's fixed 5 % holds 500 of it. The floats
// hold 500 + 290.0000095 (2.9 is 2.9000001 as a single), which leaves 290 free as a single: the ratio is 3,500 / 290 =
// 12.0689659 as a single, and sector 2's float 2.9000001 x 12.0689659 = 35.0000023, which is 35.0000038 as a single,
// the one next above 35. Divided by the free amount unrounded, the ratio would be 12.0689650 and the float 34.9999995,
// which is 35.
TEST(Floats, AdjustingDividesByTheFreeFloatAsASingle) {
  Market market = TwoSectors();
  market.Sectors[1].FixFloat = true;
  market.Sectors[2].FloatPct = 2.9f;
  RecordedFeedback feedback;
  EXPECT_TRUE(AdjustFloat(market, feedback));
  EXPECT_THAT(FloatsOf(market), ElementsAre(5, std::nextafter(35.0f, 36.0f)));
}

// Five sectors of 10,000 scripts each and a store that draws 40,000 leave 10,000 unexplained. Sector 1 is fixed (1)
// at 10 %, sectors 2 to 4 are marked 2 at 20, 30 and 40 %, and sector 5 floats at 10 %. Only sector 1's 1,000 counts
// as fixed: the ratio is (10,000 - 1,000) / (11,000 - 1,000) = 0.9, so sector 5 gets 9 % and the marked ones keep
// theirs. Taken as fixed, the 2s would leave (10,000 - 10,000) / (11,000 - 10,000) = 0 for sector 5.
TEST(Floats, AMarkOtherThanOneKeepsTheFloatButLeavesItOutOfTheFixedAmount) {
  Market market;
  market.Store(0, 0).ObsVol = 40000;
  const std::pair<float, std::int16_t> sectors[] = {{10, 1}, {20, 2}, {30, 2}, {40, 2}, {10, 0}};
  for (int sec = 0; const auto& [floatPct, mark] : sectors) {
    Sector& sector = market.Area(sec++, 0);
    sector.FloatPct = floatPct;
    sector.FixFloat = mark;
  }
  RecordedFeedback feedback;
  EXPECT_TRUE(AdjustFloat(market, feedback));
  EXPECT_THAT(FloatsOf(market), ElementsAre(10, 20, 30, 40, FloatNear(9, 1e-5)));
  EXPECT_THAT(feedback.messages, ElementsAre());
  for (int sec = 2; sec <= 4; ++sec) EXPECT_EQ(market.Sectors[sec].FixFloat, 2);
}

}  // namespace
}  // namespace tarvo
