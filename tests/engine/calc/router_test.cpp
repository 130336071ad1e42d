/*
 * Traces the straight line from a sector to a store and adds up what the barriers and sister bars
 * on it cost. A barrier either weights the leg behind it or sends the trip through a crosspoint.
 * BuildSisterBars places a bar between two sister stores from their locations; CalcMkt and
 * CalcDistances then charge for it only while both stores are open. SetFacClosed marks the
 * distances stale only when that changes a bar.
 */
#include "engine/calc/router.h"

#include <random>

#include "engine/calc/market.h"
#include "engine/calc/sister_bars.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// From north to south through the x axis, with side 1 to the east.
Barrier Wall(float x, float weight1 = 0, float weight2 = 0) {
  return {.Lon1 = x, .Lat1 = 10, .Lon2 = x, .Lat2 = -10, .SideLon = x + 1, .Weight1 = weight1, .Weight2 = weight2};
}

// A sector at the origin and a store 8 miles east of it.
Market Street() {
  Market market;
  market.Area(0, 0);
  market.Store(8, 0);
  return market;
}

TEST(Router, EachLegCountsWithTheFactorOfTheBarrierJustPassed) {
  Market market = Street();
  // The walls are listed against the order of travel, so the path has to sort them by distance
  // from the sector. The trip runs east, towards side 1, and so takes the first weights.
  market.Barriers = {Wall(6, 3, 9), Wall(2, 2, 9)};
  const Path path = Router(market).PathDist(1, 1);
  EXPECT_THAT(path.PathPoints, ElementsAre(MapPoint{0, 0}, MapPoint{2, 0}, testing::_, MapPoint{8, 0}));
  EXPECT_THAT(path.PathLegs, ElementsAre(2, FloatEq(4 * 2), FloatEq(2 * 3)));
  EXPECT_FLOAT_EQ(path.distance, 16);
}

TEST(Router, OneBarrier) {
  Barrier bridged = Wall(4);
  bridged.XptLon = {4, 4, 4};
  bridged.XptLat = {9, -3, 0};
  // Only the first two crosspoints are in use. The nearer is (4, -3), 5 miles from both ends; the
  // third, at (4, 0), would have made the trip 8.
  bridged.NumXpts = 2;
  Barrier facingWest = Wall(4, 2, 3);
  facingWest.SideLon = 0;
  // The walls stand halfway. A weight of 0.001 counts as none, and the second weight does not step
  // in for it. A barrier that only touches the trip with its end, or lies almost along it, is not
  // crossed; with its weight of 2 the distance would be 12.
  const std::tuple<const char*, Barrier, float> cases[] = {
      {"the nearer of the crosspoints in use", bridged, 5 + 5},
      {"towards side 2", facingWest, 4 + 4 * 3},
      {"no first weight", Wall(4, 0.001f, 5), 8},
      {"through the store", Wall(8, 2, 2), 8},
      {"ends on the way", {.Lon1 = 4, .Lat1 = 0, .Lon2 = 4, .Lat2 = 5, .Weight1 = 2, .Weight2 = 2}, 8},
      {"nearly parallel", {.Lon1 = 1, .Lat1 = -0.0005, .Lon2 = 7, .Lat2 = 0.0005, .Weight1 = 2, .Weight2 = 2}, 8},
  };
  for (const auto& [name, barrier, distance] : cases) {
    Market market = Street();
    market.Barriers = {barrier};
    EXPECT_FLOAT_EQ(Router(market).FacSecDist(1, 1), distance) << name;
  }
}

TEST(Router, IgnoresCrossingsFarFromTheStart) {
  Market market;
  market.Store(1000, 0);
  market.Area(0, 0);
  market.Area(100, 0);
  // The distance is counted from the sector: 400 miles from the first the wall is ignored, 300
  // miles from the second it doubles the rest of the trip.
  market.Barriers = {Wall(400, 2)};
  EXPECT_FLOAT_EQ(Router(market).FacSecDist(1, 1), 1000);
  EXPECT_FLOAT_EQ(Router(market).FacSecDist(1, 2), 300 + 600 * 2);
}

TEST(Router, TracesAnyNumberOfBarriers) {
  Market market = Street();
  // The walls stand from 0.25 to 7.5 and carry no weight, so each adds a point to the path (30 and
  // the two ends) but no distance.
  for (const int wall : OneTo(30)) market.Barriers.Append(Wall(wall / 4.0f));
  const Path path = Router(market).PathDist(1, 1);
  EXPECT_EQ(path.PathPoints.size(), 32u);
  EXPECT_FLOAT_EQ(path.distance, 8);
}

TEST(Router, MeasuresDegreesInMilesAndTracesInDegrees) {
  Market market;
  market.ModelHdr.CoordSystem = Coordinates::LatLong;
  market.Area(-100, 40);
  market.Store(-99, 40);
  EXPECT_FLOAT_EQ(Router(market).FacSecDist(1, 1), 53.063);

  // West of the extent is not a mirror image of east.
  float distance = 0;
  // The sector at -100 lies half a degree outside this extent, and its distance must come out the
  // same as with the full one.
  Router(market, {.MinX = -99.5, .MaxX = -99, .MinY = 40, .MaxY = 40}).DistancesTo(1, {&distance, 1});
  EXPECT_FLOAT_EQ(distance, 53.063);

  // The second wall is too short to be crossed in degrees, though not in miles.
  for (const float half : {1.0f, 0.000004f}) {
    market.Sectors[1].Lat = market.Facilities[1].Lat = 0;
    market.Barriers = {{.Lon1 = -99.75, .Lat1 = -half, .Lon2 = -99.75, .Lat2 = half}};
    const Path path = Router(market).PathDist(1, 1);
    ASSERT_EQ(path.PathPoints.size(), 3u);
    EXPECT_NEAR(path.PathPoints[1].x, -99.75, 1e-6);
    EXPECT_NEAR(path.PathPoints[1].y, 0, 1e-6);
  }
}

// Whole-number places make for many trips that graze an end or run along a barrier.
TEST(Router, RoutingAllSectorsAtOnceGivesTheSameDistances) {
  std::mt19937 random(7);
  for (const float step : {1.0f, 0.37f, 25.0f}) {
    // Each coordinate is one of 13 multiples of the step, so places often coincide or line up. A
    // step of 25 spreads them over 300 miles each way, far enough for crossings that are ignored
    // for their distance.
    const auto anywhere = [&] { return step * (random() % 13); };
    Market market;
    while (market.NumFac() < 40) market.Store(anywhere(), anywhere());
    while (market.NumSec() < 100) market.Area(anywhere(), anywhere());
    for (const int number : OneTo(12)) {
      market.Barriers.Append({0,
                              anywhere(),
                              anywhere(),
                              anywhere(),
                              anywhere(),
                              anywhere(),
                              anywhere(),
                              1.5,
                              2.5,
                              {anywhere()},
                              {anywhere()},
                              static_cast<std::int16_t>(number % 2)});
    }
    const Router router(market);
    std::vector<float> distances(market.NumSec());
    for (const int fac : market.Facilities.Indexes()) {
      router.DistancesTo(LocationOf(market.Facilities[fac]), distances);
      // The comparison is exact, so both ways of routing have to agree to the last bit, also where
      // a trip just touches a barrier.
      for (const int sec : market.Sectors.Indexes()) ASSERT_EQ(distances[sec - 1], router.FacSecDist(fac, sec));
    }
  }
}

// Stores 1 and 2 with their bar from (12, 12) to (12, 8), and a sector behind store 2.
Market Sisters() {
  Market market;
  market.Store(10, 10);
  market.Store(14, 10);
  market.Area(15, 10);
  // The strengths differ widely, so that taking the wrong store's strength shows in the distances.
  market.SisterPairs.Append({.Key = 300, .Fac1 = 100, .Fac2 = 200, .Strength1 = 9, .Strength2 = 0.5});
  return market;
}

std::array<float, 4> EndsOf(const SisterPair& pair) {
  const Barrier& bar = pair.SisterBarrier;
  return {bar.Lon1, bar.Lat1, bar.Lon2, bar.Lat2};
}

TEST(SisterBars, LieSquareAcrossTheMiddleEvenOfAFlatMarket) {
  Market market = Sisters();
  NoFeedback silent;
  ASSERT_TRUE(BuildSisterBars(market, silent));
  // The bar is as long as the stores are apart, 4, and so reaches 2 to each side of the middle.
  // The places share one latitude, which leaves the extent without height.
  EXPECT_THAT(EndsOf(market.SisterPairs[1]), ElementsAre(12, 12, 12, 8));
  EXPECT_EQ(market.SisterPairs[1].SisterBarrier.Key, 300);
}

TEST(SisterBars, AreAsLongInMilesAsTheirStoresAreApart) {
  Market market = Sisters();
  market.ModelHdr.CoordSystem = Coordinates::LatLong;
  market.Facilities[1].Lat = market.Facilities[2].Lat = 60;
  market.Sectors[1].Lat = 70;
  NoFeedback silent;
  BuildSisterBars(market, silent);
  // At latitude 60 a degree of longitude has 34.674 miles and one of latitude 69.280, so half the
  // bar, 2 degrees of longitude, makes about 1.001 degrees of latitude.
  const float half = 2 * 34.674 / 69.280;
  EXPECT_THAT(EndsOf(market.SisterPairs[1]), ElementsAre(12, FloatEq(60 + half), 12, FloatEq(60 - half)));
}

TEST(SisterBars, CostThePartnersStrengthWhileBothAreOpen) {
  Market market = Sisters();
  NoFeedback silent;
  CalcMkt(market, silent);
  // The trip to store 1 meets the bar 3 miles from the sector and pays store 2's strength for
  // those miles. Store 2 lies before the bar and costs nothing extra.
  EXPECT_FLOAT_EQ(market.DistanceMatrix(1, 1), 5 + 0.5 * 3);
  EXPECT_FLOAT_EQ(market.DistanceMatrix(2, 1), 1);

  ASSERT_TRUE(SetFacClosed(market, 2, true));
  // The result tells whether anything changed, so closing a closed store gives false.
  EXPECT_FALSE(SetFacClosed(market, 2, true));
  CalcMkt(market, silent);
  EXPECT_FLOAT_EQ(market.DistanceMatrix(1, 1), 5);

  // Store 1 closes before store 2 opens, so the two are never open together in between and the
  // distances remain valid.
  SetFacClosed(market, 1, true);
  SetFacClosed(market, 2, false);
  EXPECT_TRUE(market.DistancesComputed) << "the bar stays inactive while the partner is closed";
  SetFacClosed(market, 1, false);
  CalcMkt(market, silent);
  EXPECT_FLOAT_EQ(market.DistanceMatrix(1, 1), 6.5);
}

TEST(SisterBars, ASecondBarCostsUpToItsNearerEnd) {
  Market market = Sisters();
  market.Store(12, 10);  // Its bar runs from (11, 11) to (11, 9).
  market.SisterPairs.Append({.Key = 400, .Fac1 = 300, .Fac2 = 100, .Strength1 = 2, .Strength2 = 9});
  NoFeedback silent;
  CalcDistances(market, silent);
  // Store 3 is the partner in the second pair, so its strength of 2 counts. That bar costs the way
  // from the sector to its end, 4 across and 1 up or down, and not the 4 miles to the crossing.
  EXPECT_FLOAT_EQ(market.DistanceMatrix(1, 1), 5 + 1.5 + 2 * std::sqrt(17));
}

TEST(SisterBars, AnUnknownFacilityStopsTheBuildingButNotTheCalculation) {
  Market market = Sisters();
  market.SisterPairs.Insert(1, {.Key = 1250, .Fac1 = 900, .Fac2 = 200});
  // This pair comes after the faulty one and already has a bar across the trip. Charging it would
  // give 5 + 0.5 * 2 = 6, so the 5 below shows that no bar is used once the building has stopped.
  market.SisterPairs[2].SisterBarrier = {.Lon1 = 13, .Lat1 = 12, .Lon2 = 13, .Lat2 = 8};
  RecordedFeedback feedback;
  CalcMkt(market, feedback);
  EXPECT_THAT(feedback.messages, ElementsAre("Sister Pair 12.5 has an invalid facility. Please correct immediately"));
  EXPECT_TRUE(market.IsCalculated());
  EXPECT_EQ(market.DistanceMatrix(1, 1), 5);
}

}  // namespace
}  // namespace tarvo
