/*
 * Checks CompareTactics, which tries out settings for one facility and gives a base line and one
 * line for each tactic. The model is calculated before it is passed in, and no tactic builds on
 * the one before it.
 */
#include "engine/analysis/what_if.h"

#include "engine/analysis/report_volume.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// Two equal stores at the door of a sector with a potential of 10,000.
Market Rivals() {
  Market market;
  market.Store(0, 0).Draw = 80;
  market.Store(0, 0);
  market.Area(0, 0);
  return market;
}

TEST(CompareTactics, EachTacticStartsFromTheModelAsItIs) {
  struct Case {
    Tactic tactic;
    float volume, perArea, share, radius;
  };
  // Volume is the store's share of the 10,000 divided by its draw: the base gives 5000 / 0.8 =
  // 6250, and image 25 against 100 gives 20 percent, so 2000 / 0.5 = 4000. A draw of 0 gives 0.
  // Size 1 with image 100,000 matches 1000 with 100, so the share stays 50. Radii of 0 and 0.005
  // fall back to the store's 2.
  const Table<Case> cases{{{3000, 100, 100, 50, 4}, 7500, 2.5f, 75, 4},
                          {{1000, 50, 25, 50, 0.005f}, 4000, 4, 20, 2},
                          {{1000, 0, 100, 50, 0}, 0, 0, 50, 2},
                          {{1, 100, 100'000, 50, 0}, 5000, 0, 50, 2},
                          {{0, 100, 100, 50, 0}, 0, 0, 0, 2}};
  WhatIfRequest request{.fac = 1};
  for (const Case& c : cases) request.tactics.Append(c.tactic);

  const WhatIf whatIf = CompareTactics(Calculated(Rivals()), request);
  EXPECT_FLOAT_EQ(whatIf.base.volume, 6250);
  EXPECT_EQ(whatIf.base.tactic, Tactic(1000, 80, 100, 50, 2));
  for (const int number : cases.Indexes()) {
    SCOPED_TRACE(number);
    EXPECT_FLOAT_EQ(whatIf.lines[number].volume, cases[number].volume);
    EXPECT_FLOAT_EQ(whatIf.lines[number].perArea, cases[number].perArea);
    EXPECT_FLOAT_EQ(whatIf.lines[number].marketShare, cases[number].share);
    EXPECT_FLOAT_EQ(whatIf.lines[number].tactic.radius, cases[number].radius);
  }
}

TEST(CompareTactics, AClosedFacilitySellsNothingUnderAnyTactic) {
  Market market = Rivals();
  market.Facilities[1].Closed = true;
  market.Facilities[1].VolumeMode = VolumeKind::Market;
  const WhatIf whatIf = CompareTactics(Calculated(market), {1, {{3000, 80, 100, 50, 4}}});
  EXPECT_EQ(whatIf.base.volume, 0);
  EXPECT_EQ(whatIf.lines[1].volume, 0);
  EXPECT_EQ(whatIf.lines[1].marketShare, 0);
}

TEST(CompareTactics, AgreesWithMakingTheEditByHandForEveryStoreOfTheSample) {
  const Model model = Calculated(SampleModel("town.p1"));
  const Tactic tactic{.size = 14000, .draw = 85, .image = 130, .curve = 42.5f, .radius = 2.75f};
  for (const int fac : model.Facilities.Indexes()) {
    Model edited = model;
    Facility& facility = edited.Facilities[fac];
    // A tactic has one size, so both areas are set, whichever of them the model goes by.
    facility.SalesArea = facility.TotalArea = 14000;
    facility.Draw = tactic.draw;
    facility.Image = tactic.image;
    facility.Curve = tactic.curve;
    facility.Radius = tactic.radius;
    const float byHand = ReportVolume(Calculated(edited), fac);

    // The second tactic is the store's present settings and has to give the base volume again.
    const WhatIf whatIf = CompareTactics(model, {fac, {tactic, TacticOf(model, fac)}});
    EXPECT_NEAR(whatIf.lines[1].volume, byHand, byHand * 1e-5) << fac;
    EXPECT_NEAR(whatIf.lines[2].volume, whatIf.base.volume, whatIf.base.volume * 1e-5) << fac;
  }
}

}  // namespace
}  // namespace tarvo
