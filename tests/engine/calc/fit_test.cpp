#include "engine/calc/fit.h"

#include "engine/calc/alignment.h"
#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// Two like stores on top of one sector, so that their images must stand as their volumes do.
Market Neighbours(float firstVolume) {
  Market market;
  market.Store(0, 0).ObsVol = firstVolume;
  market.Store(0, 0).ObsVol = 10000 - firstVolume;
  market.Area(0, 0);
  return market;
}

std::vector<float> ImagesOf(const Model& model) {
  std::vector<float> images;
  for (const Facility& facility : model.Facilities) images.push_back(facility.Image);
  return images;
}

TEST(FitImage, MeetsTheObservedVolumesWithImagesAveraging100) {
  Market market = Neighbours(7500);
  market.Facilities[1].Image = 200;
  market.Facilities[2].Image = 200;
  market.Store(0, 0).Closed = true;
  RecordedFeedback feedback;
  FitImage(market, feedback);
  EXPECT_THAT(ImagesOf(market), ElementsAre(150, 50, 100));
  EXPECT_THAT(market.FacVolume, ElementsAre(7500, 2500, 0));
  EXPECT_THAT(feedback.messages,
              ElementsAre("Model is Fit!  Avg sales displacement =.\r\r" + QString(25, u' ') + "0:300"));
}

// The fit holds a pair at the general image level exactly when the pulls hold it at its override: else the model it
// leaves would give other volumes than the fit found once its pulls are worked out again.
TEST(FitImage, LeavesThePullsThatTheFittedImagesAndOverridesGive) {
  const Table<OverrideEntry> overrides[] = {
      {{900, 100, 50}, {200, 300, 150}, {100, 200, 80}, {100, 100, 0}},
      {{100, 100, 0}},                    // No override, as in the pulls.
      {{200, 300, 150}, {100, 200, 80}},  // Out of the order of the stores, which the pulls do not ask for.
  };
  for (const Table<OverrideEntry>& entries : overrides) {
    Market market = Neighbours(7500);
    market.Facilities[1].ObsVol = 16000;
    market.Facilities[2].ObsVol = 14000;
    market.Area(1, 0);
    market.Area(2, 0);
    market.ImageOverrides = entries;
    NoFeedback silent;
    FitImage(market, silent);
    market.MarkStale(Stale::Pulls);
    CalcMkt(market, silent);
    EXPECT_NEAR(market.FacVolume[1], 16000, 0.1) << entries.size();
    EXPECT_NEAR(market.FacVolume[2], 14000, 0.1) << entries.size();
  }
}

TEST(FitImage, ReportsImagesOutOfLimits) {
  Market market = Neighbours(10000);
  market.Facilities[1].Image = 5;
  RecordedFeedback feedback;
  FitImage(market, feedback);
  EXPECT_THAT(ImagesOf(market), ElementsAre(200, 0));
  EXPECT_EQ(feedback.messages.value(1),
            " Facility 2 was assigned an image of 0  The lower limit is 10  The upper limit is 400");

  market = Neighbours(9750);
  market.ModelHdr.HiImage = 150;
  FitImage(market, feedback);
  EXPECT_EQ(feedback.messages.last(), "2 facilities were assigned an image outside the limits of (10 - 150 ).");
}

TEST(FitImage, EndsWhenEveryImageVanishes) {
  Market market = Neighbours(7500);
  market.Sectors[1].FloatPct = 100;
  RecordedFeedback feedback;
  FitImage(market, feedback);
  EXPECT_THAT(feedback.messages,
              ElementsAre("Model NOT Fit!  Avg sales displacement =5000.\r  Check trade area differences."));
  EXPECT_THAT(market.FacVolume, ElementsAre(0, 0));
}

// Store 1 sells less than store 2, but lies so far out that it needs the better image. At curve 45 it still does:
// 1 + cos(81) against store 2's 2 is less than 3,700 against 6,300. At 44 it does not.
Market Misaligned() {
  Market market = Neighbours(3700);
  market.Facilities[1].Long = 3;
  NoFeedback silent;
  FitImage(market, silent);
  CalcIPA(market, silent);
  return market;
}

TEST(AdjustCurve, StepsUntilTheRanksMeet) {
  Market market = Misaligned();
  RecordedFeedback feedback;
  EXPECT_TRUE(AdjustCurve(market, 1, feedback));
  EXPECT_EQ(market.Facilities[1].Curve, 44);
  EXPECT_EQ(market.Facilities[1].ImageRank, 2);
  EXPECT_FALSE(AdjustCurve(market, 1, feedback));
  EXPECT_THAT(feedback.messages, ElementsAre(HasText("Curve has been adjusted"), HasText("already the same")));
}

TEST(AdjustCurve, StopsAtTheFirstRefusalWithThatStepUndone) {
  const std::pair<void (*)(Model&), QString> cases[] = {
      {[](Model& m) { m.ModelHdr.IPAWeight[1] = 21; }, "do not total to 100"},
      {[](Model& m) { m.Sectors[1].Lon = 50, m.MarkStale(Stale::Distances); }, "float facility Draw , Curve and size."},
      {[](Model& m) { m.Facilities[1].Curve = 1; }, "Curve goes out of range (1-99.99)"},
      {[](Model& m) { m.Facilities[1].IpaRank = "0"; }, "Calculate Image (F1) before"},
  };
  for (const auto& [change, message] : cases) {
    Market market = Misaligned();
    change(market);
    const Table<Facility> before = market.Facilities;
    RecordedFeedback feedback;
    AdjustCurve(market, 1, feedback);
    EXPECT_THAT(feedback.messages, ElementsAre(HasText(message)));
    EXPECT_EQ(market.Facilities, before);
  }
}

TEST(Alignment, IndexesEachMeasureAgainstTheMarket) {
  Market market = Neighbours(2500);
  market.ModelHdr.IPAWeight = {10, 20, 30, 0, 40};
  market.Facilities[1].TotalArea = 250;
  market.Facilities[1].Operation = 3;
  market.Facilities[2].Draw = 50;
  market.Facilities[2].Snack = 1;
  const AlignedFacility first = AlignFacilities(market, RatingSet::Eleven).byImage[1];
  EXPECT_FLOAT_EQ(first.indexes.obsVol, 50);
  EXPECT_FLOAT_EQ(first.indexes.obsPerSize, 125);
  EXPECT_FLOAT_EQ(first.normalised.obsPerSize, 800 / 7.0);
  EXPECT_FLOAT_EQ(first.indexes.tradeAreaVol, 80);
  EXPECT_FLOAT_EQ(first.score, 10 * 50 + 20 * 800 / 7.0 + 30 * 80 + 40 * 150);
  EXPECT_FLOAT_EQ(AlignFacilities(market, RatingSet::Eight).byImage[1].indexes.ratingPoints, 200);
}

TEST(Alignment, EqualImagesKeepTheirOrderAndEqualScoresShareARank) {
  Market market;
  market.ModelHdr.PriceAdjust = 50;
  market.Store(0, 0).Extra.FacType = " pRiCe";
  market.Store(0, 0).Closed = true;
  market.Store(0, 0).Image = 120;
  market.Store(0, 0).ObsVol = 20000;
  NoFeedback silent;
  ASSERT_TRUE(CalcIPA(market, silent));
  QStringList ranks;
  for (const Facility& facility : market.Facilities)
    ranks << QString("%1/%2").arg(facility.ImageRank).arg(facility.IpaRank);
  EXPECT_THAT(ranks, ElementsAre("2/4", "3/2", "1/2", "4/1"));
}

}  // namespace
}  // namespace tarvo
