/*
 * Checks how a new store's sales are split into the sources they come from, year by year. Each
 * test adjusts the shared four-store market, and Calculate then runs CalcMkt before
 * CalcBasisOfSales, so the split starts from a calculated market. The result holds an opening
 * amount followed by yearly changes, so the columns up to a date add up to the sales at that date.
 */
#include "engine/analysis/basis_of_sales.h"

#include "engine/calc/market.h"
#include "engine/calc/population.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using enum BasisOfSales::SourceKind;

auto Years(float opening, float first, float second, float third) {
  return Pointwise(FloatNear(0.05f), std::array{opening, first, second, third});
}

// Equal stores on one spot: 1 is new, 2 related, 3 a competitor, and 4 closed. Their sector has 1,200 people
// at the field date, 1,320 at the market date a year later and 1,440 a year after that.
class Basis : public testing::Test {
 protected:
  Basis() {
    market.ModelMode = Mode::Tactics;
    market.ModelHdr.MarketMonths = 12;
    for (int count = 0; count < 4; ++count) market.Store(0, 0);
    market.Facilities[1].Draw = 80;
    market.Facilities[4].Closed = true;
    Sector& sector = market.Area(0, 0.5f, 1200);
    sector.Pop2 = 1320;
    // Growth is 120 people a year, so 1,560 is reached two years after the market date and 1,440
    // lies halfway.
    sector.Pop3 = 1560;
    market.MarkStale(Stale::Populations);
  }

  void Calculate(const BasisOfSalesRequest& request) {
    CalcMkt(market, silent);
    basis = CalcBasisOfSales(market, request, strategy, silent);
  }

  auto Source(BasisOfSales::SourceKind kind) const {
    const auto source = std::ranges::find(basis.sources, kind, &BasisOfSales::Source::kind);
    // A missing source gives -1 in every column, so an expected 0 passes only if the source is
    // listed.
    return source == basis.sources.end() ? std::array{-1.f, -1.f, -1.f, -1.f} : source->amounts.years;
  }

  Market market;
  NoFeedback silent;
  // With two years the third column stays 0, whatever the third factor.
  ForecastStrategy strategy{.Years = 2, .EndFactor = {{1, 2, 5}}};
  BasisOfSales basis;
};

TEST_F(Basis, SplitsEachYearsSalesAmongTheirSources) {
  market.ModelHdr.Inflation = 10;
  ApplyInflation(market);
  market.Sectors[1].FloatPct = 50;
  // The list names the new store itself and store 2 twice, yet only one related store may come
  // out.
  Calculate({.BosFac = 1, .related = {2, 1, 2}});

  // The new store has a third of the sector, and half of it once its image has doubled.
  EXPECT_THAT(Source(Related), Years(2000, 0, 1000, 0));
  EXPECT_THAT(Source(Competition), Years(2000, 0, 1000, 0));
  EXPECT_THAT(Source(Population), Years(0, 400, 800, 0));
  EXPECT_THAT(Source(Inflation), Years(0, 440, 1072, 0));
  // In the second year half of 14,400 is 7,200, two years of inflation make it 8,712, and the
  // float takes half of that: 2,000 + 420 + 1,936 = 4,356.
  EXPECT_THAT(Source(Float), Years(-2000, -420, -1936, 0));
  // At a draw of 80 those 4,356 are 80 percent of 5,445, which leaves 1,089 from outside over the
  // three columns.
  EXPECT_THAT(Source(OutsideTA), Years(500, 105, 484, 0));
  EXPECT_NEAR(basis.total.amounts.FirstYear(), market.FacVolume[1] / 0.8, 0.05);
  EXPECT_NEAR(basis.sources.front().totalPercent, 3000 / 54.45, 0.01);

  ASSERT_EQ(basis.relatedStores.size(), 1);
  EXPECT_THAT(basis.relatedTotal.amounts.years, Years(-2000, 0, -1000, 0));
  EXPECT_NEAR(basis.relatedStores[0].totalPercent, -100, 0.01);
}

TEST_F(Basis, TakesOverAReplacedStoresSalesAtNobodyElsesCost) {
  market.Facilities[1].VolumeMode = VolumeKind::Market;
  Calculate({.BosFac = 1, .BosReplaceFac = 4});
  // Stores 2, 3 and 4 had 4,000 each, and the new store steps into the place of store 4.
  // Competitors lose only when the image doubles and its share goes from a third to a half.
  EXPECT_THAT(Source(ExistingSales), Years(4000, 0, 0, 0));
  EXPECT_THAT(Source(Competition), Years(0, 0, 2000, 0));
  EXPECT_THAT(Source(OutsideTA), Years(0, 0, 0, 0));
  EXPECT_EQ(basis.sources.size(), 6);
}

TEST_F(Basis, CountsASectorThatNobodyServedAsFloatAndOnlyItsGrowthAsPopulation) {
  market.Facilities[2].Closed = market.Facilities[3].Closed = true;
  Calculate({.BosFac = 1});
  EXPECT_THAT(Source(Float), Years(12000, 0, 0, 0));
  EXPECT_THAT(Source(Population), Years(0, 1200, 1200, 0));
}

TEST_F(Basis, RecoversFromAFactorOfZeroAndBearsADrawOfZero) {
  market.Facilities[1].Draw = 0;
  strategy.EndFactor[1] = 0;
  Calculate({.BosFac = 1});
  // A factor of 0 wipes out the 4,000 of the opening. The next factor applies to the original
  // image, not to the zero, so the share is 2 / 4 of 12,000.
  EXPECT_THAT(Source(Competition), Years(4000, -4000, 6000, 0));
  EXPECT_THAT(Source(OutsideTA), Years(0, 0, 0, 0));
}

TEST_F(Basis, LeavesAnOverriddenImageAlone) {
  market.ImageOverrides.Append({100, 100, 100});
  Calculate({.BosFac = 1});
  EXPECT_THAT(Source(Competition), Years(4000, 0, 0, 0));
}

TEST_F(Basis, LiftsTheSisterBarWhileTheNewStoreIsNotThere) {
  market.Facilities[1].Lat = 0.6f;
  market.SisterPairs.Append({.Key = 100, .Fac1 = 100, .Fac2 = 200, .Strength1 = 2, .Strength2 = 2});
  Calculate({.BosFac = 1, .related = {2}});

  // Before the opening, stores 2 and 3 had half of the sector each, although the bar now keeps them apart.
  ASSERT_LT(market.FacVolume[2], market.FacVolume[3]);
  // Dividing by 1.1 takes out the growth from 1,200 to 1,320 people and brings the volume back to
  // the field date.
  EXPECT_NEAR(basis.relatedStores[0].amounts[0], market.FacVolume[2] / 1.1 - 6000, 0.05);
}

}  // namespace
}  // namespace tarvo
