/*
 * Checks the results shown for each store in balance and tactics mode, starting from two stores
 * whose modelled volumes are set by hand.
 */
#include "engine/analysis/facility_results.h"

#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// 10,000 scripts of potential, and two stores that each have 1,000 observed and a draw of 80.
Market TwoStores() {
  Market market;
  market.Area(1, 1);
  for (const VolumeKind kind : {VolumeKind::Market, VolumeKind::Standard}) {
    Facility& store = market.Store(1, 1);
    store.ObsVol = 1000;
    store.Draw = 80;
    store.VolumeMode = kind;
  }
  market.FacVolume = {500, 1680};
  return market;
}

TEST(FacilityResults, BalanceScalesByDrawAndSharesTheObservedVolume) {
  const FacilityResult result = FacilityResults(TwoStores())[1];
  // Balance ignores the volume mode: 500 / 0.8 = 625. The difference below is 500 less 80 percent
  // of the observed 1,000.
  EXPECT_EQ(result.volume, 625);
  EXPECT_EQ(result.volumePerSize, 0.625f);
  EXPECT_EQ(result.tradeAreaDifference, -300);
  EXPECT_EQ(result.marketShare, 5);
  EXPECT_EQ(result.scriptShare, 50);
}

TEST(FacilityResults, TacticsFollowsTheVolumeModeAndLeavesOutWhatHasNoMeaning) {
  Market market = TwoStores();
  market.ModelMode = Mode::Tactics;
  market.Facilities[2].TotalArea = 0;
  market.Store(2, 2).Closed = true;
  // The new store needs its own volume entry, as volumes are matched by position.
  market.FacVolume.Append(0);
  const Table<FacilityResult> results = FacilityResults(market);
  EXPECT_EQ(results[1].volume, 700);
  // Store 1 has 500 + 20 percent of 1,000 = 700 and store 2 has 1,680 / 0.8 = 2,100, so the share
  // is 700 / 2,800.
  EXPECT_EQ(results[1].scriptShare, 25);
  EXPECT_FALSE(results[2].volumePerSize);
  // These are optional values, so even a stored 0 would fail here.
  EXPECT_FALSE(results[3].volumePerSize || results[3].marketShare || results[3].scriptShare);
}

}  // namespace
}  // namespace tarvo
