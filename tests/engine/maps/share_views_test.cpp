/*
 * Checks the share tables that a map shows for a store, a sector or a pair of stores, and the
 * lifestyle limits that color sectors. SharedTown sets up and calculates one small market whose
 * shares can be worked out by hand, and the tests compare texts made from it. CalcMkt runs last in
 * the setup, because the trades are read from its results.
 */
#include "engine/maps/share_views.h"

#include "engine/calc/market.h"
#include "engine/maps/lifestyle_profile.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two stores on one spot, the second three times as attractive, and a closed one. They share sector 1 as 25 to 75,
// and sector 2, of which half floats, as 12.5 to 37.5.
Market SharedTown() {
  Market market;
  market.Store(0, 0);
  market.Store(0, 0);
  market.Store(0, 0).Closed = true;
  market.Area(0, 0);
  market.Area(0, 0).FloatPct = 50;
  market.Facilities[2].LifestyleWeights = SegmentWeights::Filled(300);
  market.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  NoFeedback silent;
  CalcMkt(market, silent);
  return market;
}

QStringList Texts(const Trades& trades, ShareMeasure measure = ShareMeasure::Share) {
  QStringList texts;
  for (const Trade& trade : trades) texts << QString("%1/%2 %3").arg(trade.fac).arg(trade.sec).arg(trade.Text(measure));
  return texts;
}

TEST(ShareViews, ShowWhatIsAtOrAboveTheCutoff) {
  const Market town = SharedTown();
  // The cutoff is inclusive: 12.5 keeps the 12.5 in sector 2, while 12.6 drops it.
  EXPECT_THAT(Texts(TradesOfFacility(town, 1, 12.5f)), ElementsAre("1/1 25.0", "1/2 12.5"));
  EXPECT_THAT(Texts(TradesOfFacility(town, 1, 12.6f), ShareMeasure::Volume), ElementsAre("1/1 2,500"));
  // Only sector 1 reaches 20, yet its 2,500 is set against the store's full 3,750, which includes
  // the 1,250 from sector 2.
  EXPECT_EQ(PartOfFacilityText(town, 1, TradesOfFacility(town, 1, 20)), "2,500 of 3,750 (66.7%)");
  EXPECT_THAT(TradesOfFacility(town, 3, 0), IsEmpty());

  EXPECT_THAT(Texts(TradesInSector(town, 2, 0)), ElementsAre("1/2 12.5", "2/2 37.5"));
  EXPECT_EQ(PartOfSectorText(town, 2, TradesInSector(town, 2, 20)), "3,750 of 5,000 (75.0%)");
}

TEST(ShareViews, ACrossoverNeedsBothFacilities) {
  // Sector 2 drops out on both sides: store 2 has 37.5 there, but store 1 has 12.5, below the
  // cutoff.
  const Crossover crossover = CrossoverOf(SharedTown(), 2, 1, 20);
  EXPECT_THAT(Texts(crossover.first), ElementsAre("2/1 75.0"));
  EXPECT_THAT(Texts(crossover.second), ElementsAre("1/1 25.0"));
}

TEST(ShareViews, OverridesAreThoseInForce) {
  Market town = SharedTown();
  // Keys are 100 times the index here. Key 900 matches no sector and the image override of 0 has
  // no effect, so neither shows up below.
  town.CurveOverrides = {{100, 200, 45}, {100, 900, 60}};
  town.ImageOverrides = {{100, 100, 0}, {300, 100, 80}};
  town.RadiusOverrides = {{100, 200, 0.5f}};
  EXPECT_THAT(OverridesOf(town, 1), ElementsAre(SectorOverrides{2, {"45", "", "0.5"}}));
  EXPECT_THAT(FacilitiesWithOverrides(town), ElementsAre(1, 3));
}

TEST(LifestyleProfile, RefusesLimitsInOrderOfItsRules) {
  // Halves round to the even number, so 200.5 and 199.5 both become 200, and equal limits pass.
  EXPECT_EQ(ReadProfileLimits({"200", "200.5", "199.5"}), (LSProfileLimits{200, 200, 200}));
  // The first case also breaks the order rule, but the blank is reported first. 65836 is 65536 +
  // 300, so narrowing it to 16 bits before the range check would let it through as 300.
  const std::pair<LSProfileTexts, const char*> cases[] = {
      {{"100", "150", ""}, "All 3 lower limits must be filled."},
      {{"100", "150", "50"}, "Group 1 lower limit must be greater than group 2"},
      {{"65836", "200", "100"}, "The greatest lifestyle weight is 300"},
      {{"200", "100", "-5"}, "The lowest lifestyle weight is 1"},
  };
  for (const auto& [texts, refusal] : cases) EXPECT_THAT(ReadProfileLimits(texts).error(), HasText(refusal));
}

TEST(LifestyleProfile, ColorsByTheWeightOfTheSectorsSegment) {
  Market town = SharedTown();
  town.Sectors[2].Lifestyle = "A3";
  const std::pair<std::int16_t, Rgb> cases[] = {{150, 0xFF0000}, {130, 0x00FFFF}, {100, 0x0000FF}, {99, 0x008000}};
  for (const auto& [weight, color] : cases) {
    // The facility's other weights stay at 300, so reading a wrong slot would give the first
    // color.
    town.Facilities[2].LifestyleWeights[3] = weight;
    EXPECT_EQ(ProfileColor(town, 2, 2, {150, 120, 100}), color) << weight;
  }
}

}  // namespace
}  // namespace tarvo
