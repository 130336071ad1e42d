// The edits that are made on a map.
#include "engine/maps/barrier_edits.h"
#include "engine/maps/click_order.h"
#include "engine/maps/map_colors.h"
#include "engine/maps/node_edits.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// The new key is normally the last store's plus 100, not the largest plus 100: after 100, 700, 300
// comes 400. Where 400 is already in use, the new store gets 500.
TEST(NewFacility, FollowsTheLastKeyUnlessThatIsTaken) {
  for (const auto& [keys, expected] :
       std::vector<std::pair<std::vector<MapKey>, MapKey>>{{{}, 100}, {{100, 700, 300}, 400}, {{100, 400, 300}, 500}}) {
    Market market;
    for (const MapKey key : keys) market.Store(1, 1).Key = key;
    EXPECT_EQ(market.Facilities[AddFacility(market, {2, 3}).value()].Key, expected);
  }
}

TEST(NewFacility, HasAnObservedVolumeOnlyInBalanceAndItsChainsColour) {
  Market market;
  market.Store(1, 1, "New Store");
  market.Store(2, 2, " New Store");
  // Taken while there are two stores, so that the table is three entries short when it is extended
  // below.
  Table<Rgb> colors = ChainColorsByFacility(market, kChainPalette);
  EXPECT_EQ(market.Facilities[AddFacility(market, {2, 3}).value()].ObsVol, 1);
  market.ModelMode = Mode::Tactics;
  const Facility store = market.Facilities[AddFacility(market, {2, 3}).value()];
  EXPECT_THAT((std::array{store.ObsVol, store.Draw, store.Image, store.Curve, market.FacSize(store)}),
              ElementsAre(0, 95, 100, 65, 1));
  EXPECT_FALSE(store.Closed);

  market.Store(3, 3, "Other");
  ExtendChainColors(market, colors);
  // Both added stores fall in the chain New Store, whose name is compared without its leading
  // space, and take its colour. Other has a single store and is black.
  EXPECT_THAT(colors, ElementsAre(0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, kBlack));
}

// The bar of a sister pair stands halfway between its stores, so with stores at 10 and 20 it
// belongs at 15. The pair names its stores by key, 100 and 200, while the move takes a record
// number.
TEST(MovedFacility, TakesItsSisterBarAlong) {
  Market market;
  market.Store(10, 10);
  market.Store(12, 10);
  market.SisterPairs = {{.Key = 100, .Fac1 = 100, .Fac2 = 200}};
  MoveFacility(market, 2, {20, 10});
  EXPECT_EQ(market.SisterPairs[1].SisterBarrier.Lon1, 15);
}

TEST(ClickOrder, NumbersStoresOnOneSpotInTurnAndClosesTheGapOfADeletedOne) {
  Market market;
  for (const float x : {1, 5, 5, 9}) market.Store(x, 1);
  ClickOrder order;
  for (const double x : {9, 5, 5}) EXPECT_TRUE(order.Click(market, {x, 1}));
  // Both stores at 5 already have a number, so a further click there is refused rather than passed
  // on to the store at 1.
  EXPECT_FALSE(order.Click(market, {5, 1}));
  EXPECT_THAT(order.NewFacNumbers(market), ElementsAre(0, 2, 3, 1));
  EXPECT_FALSE(order.IsComplete(market));

  EXPECT_TRUE(order.Click(market, {3, 1}));  // Halfway: the lower record.
  // Before the removal the numbers by record are 4, 2, 3, 1. Without record 2 they are 4, 3, 1,
  // and closing the gap gives 3, 2, 1.
  market.Facilities.Remove(2);
  EXPECT_THAT(order.NewFacNumbers(market), ElementsAre(3, 2, 1));
  // The other way round: the records in the order of their clicks. The two lists agree here
  // because this order is its own inverse.
  EXPECT_THAT(order.Records(market), ElementsAre(3, 2, 1));
}

TEST(BarrierEdits, ANewKeyIsOneAboveTheLargest) {
  Market market;
  market.Barriers = {{.Key = 250}, {.Key = 100}};
  // The largest key, 250, stands first, so the expected 350 shows that the last key does not
  // decide, as it does for a store.
  EXPECT_EQ(market.Barriers[AddBarrier(market, {1, 2, 3, 4})], (Barrier{350, 1, 2, 3, 4}));
}

TEST(BarrierEdits, DeletesOnlyTheNearestCrosspoint) {
  Market market;
  EXPECT_EQ(CrosspointDeletionRefusal(market), "There are no crosspoints to delete");
  market.Barriers.Resize(2);
  EXPECT_EQ(CrosspointDeletionRefusal(market), "There are no barrier crosspoints to delete ");
  for (const double x : {1, 2, 3}) AddCrosspoint(market, 1, {x, 5});
  AddCrosspoint(market, 2, {2, 7});

  // The nearest crosspoint is 1000 away, which is too far to be meant by the click.
  EXPECT_EQ(DeleteNearestCrosspoint(market, {1003, 5}), "No crosspoint found or deleted");
  EXPECT_EQ(DeleteNearestCrosspoint(market, {2, 6}), std::nullopt);  // As near as the other barrier's.
  // The later crosspoint moves up into the gap, and the freed place is reset, or the comparison
  // with a newly built barrier would fail.
  EXPECT_EQ(market.Barriers[1], (Barrier{.XptLon{{1, 3}}, .XptLat{{5, 5}}, .NumXpts = 2}));
  // The nearest is now the one at 2, 7 of the second barrier. With weights left at their defaults,
  // a barrier's last crosspoint may not go.
  EXPECT_THAT(DeleteNearestCrosspoint(market, {2, 6}).value(), HasText("only crosspoint"));

  // Another weight makes the same deletion acceptable, and the barrier then counts as unfinished.
  market.Barriers[2].Weight1 = 2;
  EXPECT_EQ(DeleteNearestCrosspoint(market, {2, 6}), std::nullopt);
  EXPECT_TRUE(IsUnfinished(market.Barriers[2]) && !IsUnfinished(market.Barriers[1]));
}

TEST(BarrierEdits, AWeightOutOfRangeGetsASubstitute) {
  for (const auto& [answer, weight, message] : std::vector<std::tuple<QString, double, QString>>{
           {"10", 10, ""},
           {".01", 0.01, ""},
           {"1e99", 10, "1e99 is greater than the maximum of 10.  Ten will be used."},
           {"0", 0.01, "0 is less than the minimum of .01.  .01 will be used."},
           {"0.005", 0.01, "0.005 is less than the minimum of .01.  .01 will be used."},
           {"1.234", 1.23, "1.234 has more decimals than a weight keeps.  1.23 will be used."},
           {"9.999", 10, "9.999 has more decimals than a weight keeps.  10 will be used."},
           {"", 1, " is not a numeric weight.  One will be used."}}) {
    RecordedFeedback feedback;
    EXPECT_EQ(ReadWeight(answer, feedback), weight);
    // Joining the messages catches an extra one as well as a wrong one, and an accepted weight
    // must give none.
    EXPECT_EQ(feedback.messages.join(""), message);
    // The barrier keeps the single nearest what the prompt gave.
    Model model;
    model.Barriers.Append({});
    WeightBarrier(model, 1, {1, 2}, weight, weight);
    // A weight such as 0.01 has no exact binary form, so its single differs from the double that
    // was read. Both sides must be singles for the comparison to hold.
    const auto single = static_cast<float>(weight);
    EXPECT_EQ(std::pair(model.Barriers[1].Weight1, model.Barriers[1].Weight2), std::pair(single, single));
  }
}

}  // namespace
}  // namespace tarvo
