/*
 * Checks sales forecasts from a single sector up to the three-year table for several stores.
 * FcstFacVolume is tested on a pull matrix filled by hand, while the Forecaster tests use a market
 * that the fixture has already calculated. A forecast combines the population at the date of its
 * period with the factor for that period, then allows for the store's draw.
 */
#include "engine/analysis/forecast.h"

#include "engine/analysis/three_year_growth.h"
#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(FcstFacVolume, ScalesThePullOrTheShareOfOneSector) {
  struct Case {
    float pull, factor;
    ForecastMethod method;
    bool overridden;
    float expected;
  };
  using enum ForecastMethod;
  // The sector offers 200 x 10 scripts, half of them floating. A pull of 4 in 10 scaled by 1.5
  // gives 6 / (6 + 6), or 500, while scaling the share gives 0.4 x 1.5, or 600. An override holds
  // the pull fixed but not the share. The last case leaves no pull at all and must give 0, not a
  // division by zero.
  for (const Case& c : {Case{4, 1.5f, ScalePull, false, 500}, Case{4, 1.5f, ScaleShare, false, 600},
                        Case{4, 1.5f, ScalePull, true, 400}, Case{4, 1.5f, ScaleShare, true, 600},
                        Case{10, 3, ScalePull, false, 1000}, Case{10, 0, ScalePull, false, 0}}) {
    Market market;
    market.Store(0, 0);
    market.Area(0, 0).FloatPct = 50;
    market.PullMatrix = Matrix(1, 1);
    market.PullMatrix.Set(1, 1, c.pull);
    market.SectorPullSum = {10};
    if (c.overridden) market.ImageOverrides.Append({100, 100, 80});
    const OverrideIndex overrides(market.ImageOverrides, market.Sectors);
    EXPECT_FLOAT_EQ(FcstFacVolume(market, c.factor, {{200}, {10}}, 1, c.method, overrides), c.expected) << c.expected;
  }
}

// Two equal stores share a sector that has 1,000 people at the field date and gains 120 a year.
// The market date is one year on, when each store draws 5,600 scripts.
class Forecasts : public testing::Test {
 protected:
  Forecasts() {
    market.ModelMode = Mode::Tactics;
    market.ModelHdr.MarketMonths = 12;
    market.Store(0, 0).Draw = 80;
    market.Store(0, 0);
    Sector& sector = market.Area(0, 0.5f);
    sector.CurPop = sector.Pop2 = 1120;
    sector.Pop3 = 1360;
    CalcMkt(market, feedback);
  }

  Market market;
  RecordedFeedback feedback;
  ForecastStrategy strategy{
      .Years = 3, .QtrFactor = {{0.25f, 1, 1, 2}}, .AvgFactor = {{1, 1.5f, 1}}, .EndFactor = {{1.5f, 3, 1}}};
};

TEST_F(Forecasts, TakeEachPeriodAtItsOwnDate) {
  Forecaster forecaster(market, strategy, feedback);
  // After three months there are 1,030 people, and a factor of 0.25 against the other store gives
  // 0.25 / 1.25 = 0.2.
  EXPECT_NEAR(forecaster.Quarter(1, 1), 10300 * 0.2 / 0.8, 0.01);
  // The fourth quarter ends on the market date, where the calculated 5,600 / 0.8 is used and the
  // factor of 2 is not applied.
  EXPECT_NEAR(forecaster.Quarter(1, 4), 7000, 0.01);
  // The average of year 2 is taken at its middle, with 1,180 people.
  EXPECT_NEAR(forecaster.YearAverage(1, 2), 11800 * 0.6 / 0.8, 0.01);
  EXPECT_NEAR(forecaster.YearEnd(1, 1), 7000, 0.01);
  EXPECT_NEAR(forecaster.YearEnd(1, 2), 12400 * 0.75 / 0.8, 0.01);

  const auto [sales, share] = forecaster.YearEndWithShare(1, 1);
  // Unlike YearEnd, this applies the factor on the market date too: 1.5 / 2.5 = 0.6.
  EXPECT_NEAR(sales, 11200 * 0.6 / 0.8, 0.01);
  EXPECT_FLOAT_EQ(share.value(), 0.6f);
}

TEST_F(Forecasts, MultiplyPresentSalesUnderTheFactorMethod) {
  strategy.CalcMeth = ForecastMethod::ScaleVolume;
  Forecaster forecaster(market, strategy, feedback);
  // This method multiplies the calculated 7,000 on the market date as well, here by 2 and below by
  // 1.5.
  EXPECT_NEAR(forecaster.Quarter(1, 4), 14000, 0.01);
  EXPECT_NEAR(forecaster.YearEnd(1, 1), 10500, 0.01);

  const auto [sales, share] = forecaster.YearEndWithShare(1, 2);
  EXPECT_NEAR(sales, 21000, 0.01);
  EXPECT_FLOAT_EQ(share.value(), 1.5f * 5600 / 12400);
}

TEST_F(Forecasts, GiveAClosedStoreNoOutsideVolume) {
  market.Facilities[1].Closed = true;
  market.Facilities[1].VolumeMode = VolumeKind::Market;
  // Closing a store changes the pulls, so they are marked before CalcMkt runs again.
  market.MarkStale(Stale::Pulls);
  CalcMkt(market, feedback);
  Forecaster forecaster(market, strategy, feedback);
  EXPECT_EQ(forecaster.YearEnd(1, 1), 0);
  EXPECT_EQ(forecaster.YearEnd(1, 2), 0);
}

TEST_F(Forecasts, OfSeveralStoresAverageOverTheirTotalSize) {
  market.Facilities[1].Image = 2.5f;
  market.Facilities[2].Image = 3.5f;
  market.Facilities[2].TotalArea = 0;

  const ThreeYearGrowth growth = ForecastThreeYears(market, strategy, {1, 2}, feedback);
  // A store without a size reports its whole sales per area: 13,600 / 2 = 6,800.
  EXPECT_FLOAT_EQ(growth.lines[1].years[3].perArea, 6800);
  EXPECT_FLOAT_EQ(growth.average[3].sales, (8500 + 6800) / 2);
  // Total sales of 15,300 are divided by the total size of 1,000, to which store 2 adds nothing.
  EXPECT_FLOAT_EQ(growth.average[3].perArea, 15.3f);
  EXPECT_EQ(growth.averageImage, 3);

  market.Facilities[1].Image = 100;
  // The images add up to 328 x 100 = 32,800, just above the 32,767 that a signed 16-bit sum can
  // hold.
  EXPECT_EQ(ForecastThreeYears(market, strategy, Members(328, 1), feedback).averageImage, 100);  // Past 16 bits.
}

TEST_F(Forecasts, WarnOfAnOverfullSectorOncePerDateNotPerStore) {
  market.Sectors[1].Pop3 = 32000;
  market.ModelHdr.MarketMonths = 24;
  ForecastThreeYears(market, strategy, {1, 2}, feedback);
  // Both stores draw on the same sector at the same dates, so a warning for each store would be
  // counted twice.
  EXPECT_EQ(feedback.messages.filter("ERROR - Sector").size(), 1);
}

}  // namespace
}  // namespace tarvo
