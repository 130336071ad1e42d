// The texts that the path window prints beside facilities and along a path.
#include "engine/maps/facility_labels.h"
#include "engine/maps/node_edits.h"
#include "engine/maps/sector_measures.h"
#include "engine/maps/traced_path.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using enum FacilityLabel;
using testing::ElementsAre;

// A label table has one entry per store, also where nothing is to be shown, so that labels stay
// matched to records. The closed store shows its settings but no results.
TEST(FacilityLabels, OfAnOpenStoreAClosedOneAndOneThatDrawsNothing) {
  Market market;
  market.Area(1, 1);  // A potential of 10,000.
  market.Store(1, 1).Draw = 80;
  market.Store(2, 2).Closed = true;
  market.Store(3, 3).Draw = 60;
  // A rank that is a number is shown without its decimals, so 3.4 becomes 3, while other text is
  // passed on as it stands.
  market.Facilities[1].IpaRank = " 3.4";
  market.Facilities[3].IpaRank = "n/a";
  market.Facilities[3].Radius = 0.75;
  // Entered by hand in place of a calculation. Against a potential of 10,000, a volume of 2000 is
  // a share of 20.00, and 0.5 is 0.005 percent, shown rounded up as 0.01.
  market.FacVolume = {2000, 0, 0.5};
  for (const auto& [label, expected] :
       std::vector<std::pair<FacilityLabel, Table<QString>>>{{Draw, {"80", "100", "60"}},
                                                             {Radius, {"2", "2", ".75"}},
                                                             {VolumePerSize, {"2.50", "", ".00"}},
                                                             {TradeAreaVolume, {"2000", "", "6000"}},
                                                             {MarketShare, {"20.00", "", "0.01"}},
                                                             {ImageRank, {"", "", ""}},
                                                             {IpaRank, {"3", "", "n/a"}}})
    EXPECT_EQ(FacilityLabels(market, label, /*withClosed=*/true), expected) << int(label);
  EXPECT_THAT(FacilityLabels(market, Curve, /*withClosed=*/false), ElementsAre("50", "", "50"));
}

TEST(FacilityLabels, ResultsOutlastANewStoreButNotADeletedOne) {
  Market market;
  market.Store(1, 1);
  market.FacVolume = {2000};
  ASSERT_TRUE(AddFacility(market, {2, 2}));
  EXPECT_THAT(FacilityLabels(market, TradeAreaVolume, false), ElementsAre("2000", "1"));
  // There are no sectors, so the shares must come out as 0 without a division by the missing
  // potential.
  EXPECT_THAT(FacilityLabels(market, MarketShare, false), ElementsAre("0.00", "0.00"));  // No potential.
  // An added store goes to the end and leaves the earlier records in place. A deletion shifts
  // them, so the old volumes would be shown beside the wrong stores and are left blank instead.
  market.Facilities.Remove(1);
  EXPECT_THAT(FacilityLabels(market, TradeAreaVolume, false), ElementsAre(""));
}

TEST(SectorBars, NeedAValueAboveZero) {
  Market market;
  market.Area(1, 1, 500);
  market.Area(2, 2, 2000);
  EXPECT_THAT(FractionsOfLargest(market, SectorMeasure::CurrentPop), ElementsAre(0.25, 1));
  // The sectors have no float, so the largest value is 0. The result is an empty table, not one of
  // fractions divided by zero.
  EXPECT_THAT(FractionsOfLargest(market, SectorMeasure::PctFloat), ElementsAre());
}

TEST(TracedPath, ScalesTheTotalButNotTheLegs) {
  Market market;
  market.ModelHdr.MapScale = 1.6f;
  market.Store(1, 1);
  market.Area(2.5, 3);
  // The legs of 1.5 and 2 give a length of 2.5 in map units. The map scale applies to the total
  // alone: 2.5 * 1.6 = 4.00.
  const TracedPath path = TracePath(market, 1, 1);
  ASSERT_EQ(path.legs.size(), 1u);
  EXPECT_EQ(path.legs[0].line, QLineF(2.5, 3, 1, 1));
  EXPECT_EQ(path.legs[0].length, "2.5");
  EXPECT_EQ(path.distance, "4.00");
}

TEST(TracedPath, MeasuresToAStoreMovedWestOfEverything) {
  Market market;
  market.ModelHdr.CoordSystem = Coordinates::LatLong;
  market.Store(-90, 40);
  market.Area(-89.9f, 40);
  const double before = TracePath(market, 1, 1).distance.toDouble();
  // The move doubles the gap in longitude from 0.1 to 0.2 degrees at one latitude. The distance
  // must double with it, even though the store now lies outside the earlier extent of the map.
  MoveFacility(market, 1, {-90.1, 40});
  EXPECT_NEAR(TracePath(market, 1, 1).distance.toDouble(), 2 * before, 0.01);
}

}  // namespace
}  // namespace tarvo
