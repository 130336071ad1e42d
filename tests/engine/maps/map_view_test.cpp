/*
 * Checks the views of the map: the frame that fits the locations, zooming and panning, the grid,
 * and the search for the node nearest to a click, together with the colours of chains. A view
 * holds its edges in map units and its width in miles, and the two must change together. Views
 * that cannot be drawn come back as error texts, so ExpectView looks for an error before it
 * compares the edges.
 */
#include "engine/maps/map_view.h"

#include "engine/maps/map_colors.h"
#include "engine/maps/nodes.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

void ExpectView(const ViewChange& view, const MapView& expected) {
  // A failed assertion leaves this helper at once, so the fields of a refused view are not read.
  ASSERT_TRUE(view) << view.error().toStdString();
  EXPECT_NEAR(view->ViewLeft, expected.ViewLeft, 1e-4);
  EXPECT_NEAR(view->ViewTop, expected.ViewTop, 1e-4);
  EXPECT_NEAR(view->ViewRight, expected.ViewRight, 1e-4);
  EXPECT_NEAR(view->ViewBottom, expected.ViewBottom, 1e-4);
  EXPECT_NEAR(view->MapWidth, expected.MapWidth, 1e-4);
}

TEST(MapFrame, IsASquareAroundTheLocationsWidenedToTheEast) {
  Market market;
  market.ModelHdr.MapScale = 2;
  market.ModelHdr.DistFactor = 0.625;
  market.Store(10, 10);
  market.Area(30, 14);  // x runs from 10 to 31 once widened.
  // The span of 20 is widened by a twentieth to 21, and a margin makes the side 1.05 * 21 = 22.05.
  // Half of that around the centre 20.5, 12 gives the edges. The width in miles applies scale
  // times distance factor, 2 * 0.625 = 1.25.
  ExpectView(FullView(market), {9.475, 23.025, 31.525, 0.975, 1.05 * 1.25 * 21});
  ExpectView(FindMapBound(market), {6.325, 26.175, 34.675, -2.175, 1.35 * 1.25 * 21});
}

TEST(MapFrame, IsSquareInMilesAndNotInDegrees) {
  Market market;
  market.ModelHdr.CoordSystem = Coordinates::LatLong;
  market.Store(-97, 39.5);
  market.Area(-96, 40.5);
  const MapView view = FullView(market).value();
  EXPECT_NEAR(view.MapWidth, 1.05 * 69, 0.1);
  EXPECT_NEAR(view.ViewTop - view.ViewBottom, 1.05, 1e-4);
  // At 40 degrees north a degree of longitude is about 53 miles against 69 for one of latitude, so
  // the square needs more degrees across than up.
  EXPECT_NEAR(view.ViewRight - view.ViewLeft, 1.05 * 69 / 53.06, 0.005);
}

TEST(MapFrame, NeedsTwoLocationsButOnlyOneDirection) {
  Market market;
  market.Store(5, 10);
  market.Area(5, 10);
  EXPECT_THAT(FullView(market).error(), HasText("There must be at least two different locations in order to draw"));
  market.Area(5, 30);
  // The locations share one x, so the height of 20 alone sets the side: 1.05 * 20 = 21, centred on
  // 5, 20.
  ExpectView(FullView(market), {-5.5, 30.5, 15.5, 9.5, 21});
}

TEST(MapZoom, ABoxBecomesTheSquareAroundIt) {
  ModelHeader header = Market().ModelHdr;
  // The box is 4 wide and 1 high. The longer side wins, and the height grows to 4 around the
  // middle at 5.5, from 3.5 to 7.5.
  ExpectView(ZoomToBox(header, {1, 6}, {5, 5}), {1, 7.5, 5, 3.5, 4});
  header.DistFactor = 0.625;
  ExpectView(ZoomToBox(header, {5, 5}, {1, 6}), {1, 7.5, 5, 3.5, 2.5});
  EXPECT_THAT(ZoomToBox(header, {1, 5}, {5, 5}).error(), HasText("You must press the left mouse button"));
  EXPECT_THAT(ZoomToBox(header, {1, 1}, {1.05, 1.02}).error(), HasText("smaller than the minimum"));
}

TEST(MapZoom, KeepsTheProportionsWithinItsLimits) {
  // Zooming out takes a quarter more: 80 miles become 100, just within the limit, while 81 would
  // become 101.25. The view is twice as high as it is wide and stays so.
  ExpectView(ZoomOut({0, 16, 8, 0, 80}), {-1, 18, 9, -2, 100});
  EXPECT_EQ(ZoomOut({0, 16, 8, 0, 81}).error(), " The width of the map must be between .1 and 100.");
  ExpectView(ZoomAbout({0, 16, 8, 0, 80}, {3, 3}, 20), {2, 5, 4, 1, 20});
  EXPECT_TRUE(ZoomAbout({0, 16, 8, 0, 80}, {3, 3}, 0.1f));
  for (const float miles : {0.09f, 20.5f})
    EXPECT_EQ(ZoomAbout({0, 16, 8, 0, 80}, {3, 3}, miles).error(), " The width of the map must be between .1 and 20.");
  // The map follows the drag, so the view goes the opposite way: 2 to the right and 1 up moves its
  // edges by -2 and -1.
  ExpectView(Panned({0, 16, 8, 0, 80}, {10, 20}, {12, 21}), {-2, 15, 6, -1, 80});
}

TEST(MapGrid, HasAStripPerUnitWithHalvesToEven) {
  ModelHeader header;
  EXPECT_EQ(GridStrips({.MapWidth = 0.5}, header), 0);
  // Exactly halfway, 2.5 strips become 2 and not 3. With the factor below, the same width is 2.5 /
  // 0.625 = 4 units.
  EXPECT_EQ(GridStrips({.MapWidth = 2.5}, header), 2);
  header.DistFactor = 0.625;
  EXPECT_EQ(GridStrips({.MapWidth = 2.5}, header), 4);
}

TEST(NearestNode, FollowsTheTieRuleAndTheFilter) {
  Market market;
  // Records 2 and 3 share a spot, so just the tie rule can tell them apart.
  for (const float x : {9, 2, 2, 4}) market.Store(x, 1);
  EXPECT_EQ(NearestNode(market.Facilities, {-50, 0}, Tie::LowestRecord), 2);
  EXPECT_EQ(NearestNode(market.Facilities, {-50, 0}, Tie::HighestRecord), 3);
  EXPECT_EQ(NearestNode(market.Facilities, {9, 1}, Tie::LowestRecord, [](int fac) { return fac != 1; }), 4);
  EXPECT_EQ(NearestNode(market.Facilities, {9, 1}, Tie::LowestRecord, [](int) { return false; }), std::nullopt);
}

TEST(ChainColors, SingleStoresAreBlackAndThePaletteStartsOver) {
  Market market;
  market.Store(1, 1, "lone");
  for (const int chain : OneTo(11)) market.Store(1, 1, QString::number(chain));
  // Repeats the eleven names with a leading space, which gives each chain a second store and so a
  // colour of its own. Records 2 to 12 are chains 1 to 11, and 13 is chain 1 again.
  for (const int chain : OneTo(11)) market.Store(1, 1, " " + QString::number(chain));
  const Table<Rgb> colors = ChainColorsByFacility(market, kChainPalette);
  // Chain 11, at record 12, has the colour of chain 1, so the palette holds ten colours before it
  // starts over.
  EXPECT_THAT((std::array{colors[1], colors[2], colors[6], colors[12], colors[13]}),
              testing::ElementsAre(kBlack, 0x0000FF, 0x900090, 0x0000FF, 0x0000FF));
  EXPECT_EQ(ChainColorsByFacility(market, kGroupChainPalette)[6], 0x00FF00);
}

}  // namespace
}  // namespace tarvo
