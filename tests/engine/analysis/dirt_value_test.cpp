/*
 * Checks the points of the dirt value chart and the frame drawn around them. DirtValueFacil makes
 * one point for each requested store and DirtValueChain one for a chain, both from volumes already
 * in the market. ScaleDirtValue then derives the ends, middle and grid lines of both axes from the
 * points alone. Texts and FrameOf reduce these results to what the tests compare.
 */
#include <QPointF>

#include "engine/analysis/chain_selection.h"
#include "engine/analysis/dirt_frame.h"
#include "engine/base/number_text.h"
#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

QStringList Texts(const DirtValues& values) {
  QStringList texts;
  for (const DirtPoint& point : values.points)
    texts << point.DVLabel + ": " + FixedText(point.DVValue, 1) + " " + FixedText(point.DVOperations, 1);
  return texts;
}

TEST(DirtValue, TakesTheImagesOutOfACalculatedMarket) {
  Market market;
  market.Store(1, 1).Image = 300;
  market.Store(1, 1).ObsVol = 2000;
  market.Area(1, 2);
  NoFeedback silent;
  CalcMkt(market, silent);
  ASSERT_FLOAT_EQ(market.FacVolume[1], 7500);
  // With equal images each store gets 5,000, or 5 per unit of size. The second number is the
  // observed figure less that: 10 - 5 and 2 - 5. Points come in the order asked for, repeats
  // included.
  EXPECT_THAT(Texts(DirtValueFacil(WithNeutralImages(market, silent), {2, 1, 2})),
              ElementsAre("Acme  - 2: 5.0 -3.0", "Acme  - 1: 5.0 5.0", "Acme  - 2: 5.0 -3.0"));
}

// Every store has observed 10 a square foot. The model gives the first three 10, 1,000 and 100, and the fourth,
// without a draw, nothing: 277.5 on average. The last three do not count in a chain.
class DirtValuePoints : public testing::Test {
 protected:
  DirtValuePoints() {
    for (const char* chain : {"A", "A", "B", "B", "C", "C", "C"}) market.Store(1, 1, chain);
    // The volumes are divided by the draw: 500,000 at 50 percent is 1,000,000, or 1,000 per unit
    // of size.
    market.FacVolume = {10000, 500000, 100000, 5000, 5000, 5000, 1};
    market.Facilities[2].Draw = 50;
    market.Facilities[4].Draw = 0;
    market.Facilities[5].Closed = true;
    market.Facilities[6].ObsVol = 0;
    market.Facilities[7].Draw = 1;
    market.Facilities[7].Key = 750;
  }

  std::expected<DirtValues, QString> OfChains(const QStringList& chosen) const {
    return DirtValueChain(market, ChainEntries(market, chosen).value());
  }

  Market market;
};

TEST_F(DirtValuePoints, OfChainsAreMeansOfLogarithms) {
  // A has logarithms 1 and 3, mean 2, times the average of 277.5 = 555; its differences 0 and -990
  // average -495. In B the store without a draw is left out, so store 3 alone gives 2 and -90.
  EXPECT_THAT(Texts(*OfChains({"*"})), ElementsAre("A: 555.0 -495.0", "B: 555.0 -90.0", "C: 0.0 0.0"));
  // A chosen chain stays in the list even when none of its stores count.
  EXPECT_THAT(Texts(*OfChains({"C"})), ElementsAre("C: 0.0 0.0", "Others: 555.0 -360.0"));
  // Others would hold only C's stores, none of which count, so it is dropped.
  EXPECT_THAT(Texts(*OfChains({"A", "B"})), SizeIs(2));

  for (Facility& store : market.Facilities) store.SalesArea = store.TotalArea = 1;
  EXPECT_EQ(OfChains({"*"}).error(), "There are no facility volumes - exit graphics");
}

TEST_F(DirtValuePoints, OfFacilitiesAreVolumesPerSize) {
  EXPECT_THAT(Texts(DirtValueFacil(market, {2, 4, 5, 6, 7})),
              ElementsAre("A  - 2: 1000.0 -990.0", "B  - 4: 0.0 10.0", "C  - 5: 0.0 0.0", "C  - 6: 0.0 0.0",
                          "C  - 7.5: 0.1 9.9"));
}

DirtFrame FrameOf(const QList<QPointF>& places) {
  std::vector<DirtPoint> points;
  for (const QPointF place : places) points.push_back({{}, place.x(), place.y()});
  return ScaleDirtValue(points);
}

TEST(DirtFrame, RoundsItsEndsAndRoundsOutwardOnlyWhereItMust) {
  // Rounding to the nearest would turn 3.2 and 3.4 both into 3 and leave 3.4 outside, so the upper
  // end goes out to 4. Ends such as 3 and 8 already hold their data and stay.
  const struct {
    QList<QPointF> places;
    std::array<double, 3> x, y;  // The ends, and the middle of the data between them.
  } cases[] = {
      {{{10, 3}, {60, 8}}, {9, 35, 62}, {3, 5.5, 8}},
      {{{10.4, -8}, {20.4, -3}}, {10, 15.4, 21}, {-8, -4, 0}},
      {{{5000, 160}, {6000, 200}}, {3960, 5000, 6080}, {95, 150, 205}},
      {{{10, 2}, {20, 4}, {0, -16}}, {10, 15, 20}, {-17, -6, 5}},
      {{{10, 3}}, {9, 10, 11}, {2, 3, 4}},
      {{{3.2, 3.2}, {3.4, 3.4}}, {3, 3.3, 4}, {3, 3.3, 4}},
      {{{1.6, 1.6}, {3.4, 3.4}}, {1, 2.5, 4}, {1, 2.5, 4}},
      {{{0, 0}}, {4080, 2000, -160}, {-1, 0, 1}},
  };
  for (const auto& test : cases) {
    const auto [x, y] = FrameOf(test.places);
    // The inner parentheses are needed because the macro would split its arguments at the commas
    // inside the braces.
    EXPECT_THAT((std::array{x.min, x.mid, x.max}), testing::Pointwise(testing::DoubleEq(), test.x));
    EXPECT_THAT((std::array{y.min, y.mid, y.max}), testing::Pointwise(testing::DoubleEq(), test.y));
  }
}

TEST(DirtFrame, SpacesItsGridByItsSize) {
  EXPECT_THAT(FrameOf({{3.2, 0}}).x.gridLines, ElementsAre(3, 4));
  EXPECT_THAT(FrameOf({{1, 0}, {5, 0}}).x.gridLines, ElementsAre(2, 3, 4));
  EXPECT_THAT(FrameOf({{1, 0}, {13, 0}, {14, 0}}).x.gridLines, ElementsAre(2, 4, 6, 8, 10, 12, 14));
  EXPECT_THAT(FrameOf({{10, 0}, {60, 0}}).x.gridLines, ElementsAre(10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60));
  EXPECT_THAT(FrameOf({{1, 0}, {1, 200}}).y.gridLines, ElementsAre(-9, 91, 191));
  // The number of lines stays bounded however far the values spread.
  EXPECT_THAT(FrameOf({{1, 0}, {1, 1e30}}).y.gridLines, SizeIs(Le(41)));
  EXPECT_THAT(FrameOf({}).x.gridLines, IsEmpty());
}

}  // namespace
}  // namespace tarvo
