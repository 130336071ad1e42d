/*
 * Follows a market from distances through pulls to shares, volumes and totals, on markets small
 * enough to work out by hand. CalcMkt runs these stages in that order and redoes a stage only when
 * it or an earlier one is marked stale, so a test that edits a model has to mark the right stage
 * first. PullCalculator and TrialVolume then try out a changed or a new store against the
 * calculated market without altering it. StoreVolume, CalcMktTotals and CheckMarket work on the
 * volumes that result.
 */
#include "engine/calc/market.h"

#include <cmath>
#include <numbers>

#include "engine/calc/pulls.h"
#include "engine/calc/router.h"
#include "engine/calc/sister_bars.h"
#include "engine/calc/store_volume.h"
#include "engine/calc/totals.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"
#include "support/engine/workers.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

void Calculate(Model& model) {
  NoFeedback silent;
  CalcMkt(model, silent);
}

// With curve 50 and radius 2 the angle is 30 degrees a mile: at 2 miles the pull is 1.5 times the size.
TEST(Pull, FollowsSizeImageCurveRadiusUnitsAndOverrides) {
  struct Case {
    const char* name;
    void (*change)(Model&);
    float pull;
  };
  // The figures follow size * image / 100 * (1 + cos(angle)), where the angle in degrees is 1.2 *
  // curve * miles / radius and the pull is 0 beyond 180. Plain: 1.2 * 50 * 2 / 2 = 60 degrees, so
  // 1000 * 1.5 = 1500. A radius of 1 makes it 120 degrees and 500. In kilometres 2 * 3.2 * 0.625 =
  // 4 miles, which is 120 degrees again.
  const Case cases[] = {
      {"plain", [](Model&) {}, 1500},
      {"image", [](Model& m) { m.Facilities[1].Image = 50; }, 750},
      {"no image counts as 1", [](Model& m) { m.Facilities[1].Image = 0; }, 15},
      {"no curve", [](Model& m) { m.Facilities[1].Curve = 0; }, 2000},
      {"own radius", [](Model& m) { m.Facilities[1].Radius = 1; }, 500},
      {"tiny radius is the default", [](Model& m) { m.Facilities[1].Radius = 0.005; }, 1500},
      {"least own radius", [](Model& m) { m.Facilities[1].Radius = 0.01f; }, 0},
      {"no radius at all", [](Model& m) { m.ModelHdr.DefRadius = m.Facilities[1].Curve = 0; }, 0},
      {"sector radius", [](Model& m) { m.Facilities[1].Radius = 9, m.Sectors[1].Radius = 1; }, 500},
      {"at the farthest", [](Model& m) { m.ModelHdr.MaxDist = 2; }, 1500},
      {"beyond the farthest", [](Model& m) { m.ModelHdr.MaxDist = 1; }, 0},
      {"kilometres", [](Model& m) { m.ModelHdr.MapScale = 3.2, m.ModelHdr.DistFactor = 0.625; }, 500},
      {"square metres", [](Model& m) { m.ModelHdr.AreaFactor = 10.76391; }, 16145.865},
      {"sales area", [](Model& m) { m.ModelHdr.SizeKey = SizeBasis::SalesArea, m.Facilities[1].SalesArea = 10; }, 15},
      {"first override wins",
       [](Model& m) {
         // A row holds the facility key, the sector key and the value. The first row is for
         // another sector, so the second applies and doubles the pull; the third comes too late.
         m.ImageOverrides = {{100, 200, 7}, {100, 100, 200}, {100, 100, 9}};
       },
       3000},
      {"a first 0 is none",
       [](Model& m) {
         // The first matching row ends the search even when it holds 0, and the facility's own
         // image of 100 stays in force.
         m.ImageOverrides = {{100, 100, 0}, {100, 100, 9}};
       },
       1500},
      {"curve override",
       [](Model& m) {
         m.CurveOverrides = {{100, 100, 75}};
       },
       1000},
      {"radius override",
       [](Model& m) {
         m.Sectors[1].Radius = 9, m.RadiusOverrides = {{100, 100, 1}};
       },
       500},
      {"lifestyles off", [](Model& m) { m.Facilities[1].LifestyleWeights[120] = 300; }, 1500},
      {"lifestyles on",
       [](Model& m) {
         m.ModelHdr.LifestyleMode = LifestyleCoding::DigitsOn;
         // Lifestyle 12 takes the weight at index 13, and a weight of 300 percent turns 1500 into
         // 4500.
         m.Sectors[1].Lifestyle = "12";
         m.Facilities[1].LifestyleWeights[13] = 300;
       },
       4500},
  };
  for (const auto& [name, change, pull] : cases) {
    Market market;
    market.Store(0, 0);
    market.Area(2, 0);
    change(market);
    Calculate(market);
    EXPECT_FLOAT_EQ(market.PullMatrix(1, 1), pull) << name;
    EXPECT_FLOAT_EQ(market.SectorPullSum[1], pull) << name;
  }
}

// Pulls of 1,500 and 500 on a demand of 8,000.
Market Rivals() {
  Market market;
  market.Store(2, 0);
  market.Store(0, 4);
  // The potential is 1,000 people * 10 = 10,000, and the float of 20 percent leaves 8,000 for the
  // stores.
  market.Area(0, 0).FloatPct = 20;
  return market;
}

TEST(CalcMkt, SharesEachSectorsDemandAmongTheOpenFacilities) {
  Market market = Rivals();
  market.Store(0, 0).Closed = true;
  market.Area(50, 50);
  // This float leaves 0.5 of 10,000, which counts as no demand, so the sector adds exactly 0 to
  // the volumes.
  market.Area(0, 0).FloatPct = 99.995;
  Calculate(market);
  EXPECT_THAT(market.FacVolume, ElementsAre(FloatEq(6000), FloatEq(2000), 0));
  // Shares are percentages of the whole potential, float included: 1500 / 2000 of the remaining 80
  // percent is 60.
  EXPECT_FLOAT_EQ(market.ShareMatrix(1, 1), 60);
  EXPECT_THAT(market.VolumeMatrix.Row(2), ElementsAre(FloatEq(2000), 0, 0));
  // A closed facility still has its pull computed; it is left out only when the demand is shared.
  EXPECT_EQ(market.PullMatrix(3, 1), 2000);
  EXPECT_EQ(market.ShareMatrix(3, 1), 0);
}

TEST(CalcMkt, RecomputesOnlyWhatIsStaleAndLeavesCopiesAlone) {
  Market market = Rivals();
  Calculate(market);
  const Model before = market;
  market.Facilities[1].Image = 300;
  market.Facilities[2].Lat = 2;
  // Each step takes in one more of the two edits. Stale results reuse the old pulls: 8000 * 500 /
  // 2000 = 2000. Stale pulls see the image of 300: 8000 * 500 / 5000 = 800. Stale distances also
  // see the store moved to 2 miles: 8000 * 1500 / 6000 = 2000.
  const std::pair<Stale, float> steps[] = {{Stale::Results, 2000}, {Stale::Pulls, 800}, {Stale::Distances, 2000}};
  for (const auto& [stage, volume] : steps) {
    market.MarkStale(stage);
    Calculate(market);
    EXPECT_FLOAT_EQ(market.FacVolume[2], volume);
  }
  // The copy was taken before the edits, so recalculating one model must not write into results
  // that a copy of it still holds.
  EXPECT_FLOAT_EQ(before.PullMatrix(2, 1), 500);

  SetFacClosed(market, 1, true);
  // Closing a store changes who shares the demand, not how strongly anyone pulls, so the pulls
  // stay valid.
  EXPECT_TRUE(market.PullsComputed);
  Calculate(market);
  EXPECT_THAT(market.FacVolume, ElementsAre(0, 8000));
}

// With curve 50 and radius 2 a pull falls 30 degrees a mile and ends at 6 miles; the override of the radius takes the
// fifth sector in again, at 7 miles and 15 degrees a mile.
TEST(Pull, IsNotZeroOnlyWithinTheSpanOfItsRow) {
  Market market;
  market.Store(0, 0);
  for (const float x : {9, 1, 8, 2, 7}) market.Area(x, 0);
  market.RadiusOverrides = {{100, 500, 4}};
  Calculate(market);
  const PullCalculator calculator(market);
  std::vector<float> pulls(market.NumSec());
  const PullSpan span = calculator.Fill(PullSourceOf(market, 1), market.DistanceMatrix.Row(1), pulls);
  const double degree = std::numbers::pi / 180;
  EXPECT_THAT(pulls, ElementsAre(0, FloatEq(1000 * (1 + std::cos(30 * degree))), 0, FloatEq(1500),
                                 FloatEq(1000 * (1 + std::cos(105 * degree)))));
  // The span counts from 0 and runs from the first pull above 0 to the last, here sectors 2 to 5.
  // It may hold zeros, such as sector 3 at 8 miles, but outside it there are none.
  EXPECT_EQ(std::pair(span.first, span.count), std::pair(1, 4));
  EXPECT_THAT(market.SectorPullSum, ElementsAre(0, pulls[1], 0, pulls[3], pulls[4]));
}

// Metro's stores reach into a few of its 9,000 sectors, which are summed a block at a time on several threads.
TEST(CalcMkt, SumsEachSectorsPullsOverTheOpenFacilitiesInTheirOrder) {
  Model metro = Metro();
  for (const int fac : {1, 450, metro.NumFac()}) metro.Facilities[fac].Closed = true;
  metro = Calculated(std::move(metro));
  for (const int sec : metro.Sectors.Indexes()) {
    float sum = 0;
    for (const int fac : metro.Facilities.Indexes()) {
      // A sum of floats depends on the order of adding, and the comparison below allows no
      // difference, so this loop has to go through the facilities in ascending order.
      if (!metro.Facilities[fac].Closed) sum += metro.PullMatrix(fac, sec);
    }
    ASSERT_EQ(metro.SectorPullSum[sec], sum) << "sector " << sec;
  }
}

TEST(CalcMkt, SurvivesAModelWithoutSectors) {
  Market market;
  market.Store(0, 0);
  RecordedFeedback feedback;
  CalcMkt(market, feedback);
  EXPECT_THAT(feedback.messages, ElementsAre("there must be facilities and sectors to calculate distances"));
  // The volumes still get one entry for the store, so reading them by facility stays valid.
  EXPECT_THAT(market.FacVolume, ElementsAre(0));
}

TEST(TrialVolume, OfAChangedStoreAndOfANewOne) {
  Market market = Rivals();
  // Facility key 0 belongs to no store here. If the new store below matched this row, its pull
  // would be 4500 instead of 500 and its volume about 5538.
  market.ImageOverrides = {{0, 100, 900}};
  Calculate(market);
  const PullCalculator calculator(market);
  std::vector<float> distances(1), pulls(1);

  PullSource larger = PullSourceOf(market, 2);
  larger.size = 3000;
  calculator.Fill(larger, market.DistanceMatrix.Row(2), pulls);
  // The trial pull replaces the store's own 500: 8000 * 1500 / (2000 - 500 + 1500) = 4000.
  EXPECT_FLOAT_EQ(TrialVolume(market, pulls, 2), 4000);

  Router(market).DistancesTo(MapPoint{0, -3}, distances);
  calculator.Fill({.size = 500, .image = 100, .curve = 50}, distances, pulls);
  // A new store replaces nothing. At 3 miles the angle is 90 degrees and the pull 500, so it gets
  // 8000 * 500 / (2000 + 500) = 1600.
  EXPECT_FLOAT_EQ(TrialVolume(market, pulls), 1600);
}

TEST(StoreVolume, AddsWhatComesFromOutside) {
  const Facility standard{.ObsVol = 10000, .Draw = 80};
  const Facility market{.ObsVol = 10000, .Draw = 80, .VolumeMode = VolumeKind::Market};
  // The standard way scales the volume up by the draw, 6000 / 0.8. The market way adds a fixed
  // outside part, 20 percent of the observed 10000, whatever the calculated volume is.
  EXPECT_DOUBLE_EQ(StoreVolume(standard, 6000), 7500);
  EXPECT_DOUBLE_EQ(StoreVolume(market, 6000), 8000);
  // A volume of 0.5 counts as none and gets no outside part. With SameAtNoDraw that cut does not
  // apply: a volume of 0 still gets the 2000, and a draw of 0 returns the volume unchanged instead
  // of dividing by it.
  EXPECT_EQ(StoreVolume(market, 0.5), 0);
  EXPECT_EQ(StoreVolume({.Draw = 0}, 6000, VolumeGuard::SameAtNoDraw), 6000);
  EXPECT_DOUBLE_EQ(StoreVolume(market, 0, VolumeGuard::SameAtNoDraw), 2000);
}

TEST(MarketTotals, BalanceAddsObservedVolumesAndTacticsCalculatedOnes) {
  Market market = Rivals();
  market.Facilities[1].Draw = 50;
  market.Facilities[2].Draw = 25;
  market.Store(0, 0).Closed = true;
  Calculate(market);
  MarketTotals totals = CalcMktTotals(market);
  EXPECT_EQ(totals.MktPotential, 10000);
  EXPECT_EQ(totals.MktFloat, 2000);
  // Observed volumes count by their draw: 10000 * 0.5 + 10000 * 0.25. The closed store adds
  // nothing.
  EXPECT_EQ(totals.MktVolume, 7500);
  EXPECT_EQ(totals.MktObsVolume, 20000);
  EXPECT_EQ(totals.OpenFacilities, 2);
  // This float is what the volumes leave of the potential, (10000 - 7500) / 10000, and not the
  // sector's own 20 percent.
  EXPECT_EQ(totals.PercentFloat(), 0.25);
  EXPECT_EQ(totals.VolumePerSize(), 10);
  EXPECT_EQ(totals.SizePerCapita(), 2);

  market.ModelMode = Mode::Tactics;
  market.Facilities[2].Draw = 100;
  totals = CalcMktTotals(market);
  // Tactics takes the calculated 6000 + 2000. The store volumes divide each by its draw: 6000 /
  // 0.5 and 2000 / 1.
  EXPECT_FLOAT_EQ(totals.MktVolume, 8000);
  EXPECT_FLOAT_EQ(totals.StoreVolume, 12000 + 2000);
}

TEST(CheckMarket, NamesTheFirstFault) {
  // The order of the checks shows in the first row, where both figures are missing and the volume
  // is named. In the second row 1,000 people * 0.0005 is a potential of 0.5, which counts as none.
  // A volume equal to the potential passes.
  const std::tuple<float, float, QString> cases[] = {
      {0, 0, "You do not have market volume."},
      {5000, 0.0005, "You do not have market potential."},
      {10001, 10, "The market potential is less than the market volume."},
      {10000, 10, ""},
  };
  for (const auto& [volume, perCapita, fault] : cases) {
    Market market;
    market.Store(0, 0).ObsVol = volume;
    market.Area(0, 0).PCE = perCapita;
    RecordedFeedback feedback;
    EXPECT_EQ(CheckMarket(market, feedback), fault.isEmpty());
    EXPECT_THAT(feedback.messages.join(""), HasText(fault));
    // The volume is saved in the header even when the check fails.
    EXPECT_EQ(market.ModelHdr.SavedMktVolume, volume);
  }
}

TEST(CheckMarket, TacticsVolumesThatExceedThePotentialOnlyByRoundingPass) {
  Market market;
  market.ModelMode = Mode::Tactics;
  market.Store(0, 0);
  market.Area(0, 0);
  // The potential is 10,000. An excess of 0.01 is put down to float rounding, while 10 is a real
  // one.
  for (const auto& [volume, passes] : {std::pair{10000.01f, true}, {10010.0f, false}}) {
    market.FacVolume = {volume};
    NoFeedback silent;
    EXPECT_EQ(CheckMarket(market, silent), passes) << volume;
  }
}

}  // namespace
}  // namespace tarvo
