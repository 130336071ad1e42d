/*
 * Works through map geometry with known numbers: distances in degrees and on a plane, the extent
 * of a map and the compass direction between two points. DirectDist takes both latitudes first,
 * then both longitudes. The report on impossible latitudes is reached through CalcMkt, which fills
 * the distance matrix and gathers the fault into a single message.
 */
#include "engine/calc/geography.h"

#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

TEST(DirectDist, InterpolatesTheLengthOfADegree) {
  EXPECT_DOUBLE_EQ(DirectDist(10, -10, 5, 5), 20 * 68.703);
  EXPECT_DOUBLE_EQ(DirectDist(0, 0, 0, 1), 69.172);
  EXPECT_DOUBLE_EQ(DirectDist(-60, -60, 1, 0), 34.674);
  // Latitude 12.5 lies midway between 10 and 15 degrees, so the result is the mean of the two
  // lengths there.
  EXPECT_DOUBLE_EQ(DirectDist(12.5, 12.5, 0, 1), (68.128 + 66.830) / 2);
  EXPECT_DOUBLE_EQ(DirectDist(44.5, 45.5, 0, 1), std::hypot(69.053, 48.994));
  // The mean latitude decides: 89.5 and 90.5 average exactly 90 and are still measured, while a
  // mean of 90.0005 gives 0.
  EXPECT_DOUBLE_EQ(DirectDist(89.5, 90.5, 0, 1), 69.406);
  EXPECT_EQ(DirectDist(90, 90.001, 0, 1), 0);
}

TEST(DirectDist, ImpossibleLatitudesAreReportedOncePerCalculation) {
  Market market;
  market.ModelHdr.CoordSystem = Coordinates::LatLong;
  market.Store(10, 95);
  market.Area(11, 96);
  market.Area(12, 97);
  RecordedFeedback feedback;
  CalcMkt(market, feedback);
  EXPECT_THAT(feedback.messages, ElementsAre(" latitudes must be less than 90 - check input"));
  EXPECT_EQ(market.DistanceMatrix(1, 2), 0);
}

TEST(MapExtent, CountsCrosspointsAndBuiltBarsButNoSidePoints) {
  Market market;
  market.Store(2, 3).Closed = true;
  market.Area(5, 5);
  market.Barriers.Append(
      {.Lon1 = 4, .Lat1 = 4, .Lon2 = 6, .Lat2 = 4, .SideLon = 50, .XptLon = {7, 60}, .XptLat = {4, 60}, .NumXpts = 1});
  // An end at longitude 0 does not count. The first end raises MaxY to 9; the second would have
  // made it 70.
  market.SisterPairs.Append({.SisterBarrier = {.Lon1 = 3, .Lat1 = 9, .Lon2 = 0, .Lat2 = 70}});
  EXPECT_EQ(MapExtent(market), (Extent{.MinX = 2, .MaxX = 7, .MinY = 3, .MaxY = 9}));
}

TEST(CompassDir, NamesTheEighthAndScalesTheDistance) {
  const ModelHeader plane{.CoordSystem = Coordinates::Plane, .MapScale = 2};
  // N gives way to NE between the slopes 2.4144 and 2.42, close to the tangent of 67.5 degrees.
  // Two equal points have no direction and come out as SW.
  const std::pair<MapPoint, QString> cases[] = {
      {{0, 1}, "N "},   {{1, 2.42}, "N "}, {{1, 2.4144}, "NE "}, {{2.42, 1}, "E "}, {{1, 0}, "E "},  {{1, -1}, "SE "},
      {{-1, -3}, "S "}, {{-1, -1}, "SW "}, {{-1, 0}, "W "},      {{-1, 1}, "NW "},  {{0, 0}, "SW "},
  };
  for (const auto& [to, direction] : cases) EXPECT_EQ(CompassDir(plane, {}, to).direction, direction) << to.x << to.y;
  EXPECT_EQ(CompassDir(plane, {1, 1}, {4, 5}).distance, 10);

  // At 75 degrees a degree of longitude is about a quarter of one of latitude.
  EXPECT_EQ(CompassDir(ModelHeader{}, {0, 75}, {1, 76}).direction, "N ");
}

}  // namespace
}  // namespace tarvo
