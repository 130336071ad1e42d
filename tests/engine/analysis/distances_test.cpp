/*
 * Checks the distances from a store to the sectors and the grouping of sectors into distance
 * bands. The band tests run CalcMkt first, as the bands also report population and sales, while
 * TravelDistances is tested on markets that have not been recalculated.
 */
#include "engine/analysis/distance_bands.h"
#include "engine/analysis/site_distances.h"
#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class Distances : public testing::Test {
 protected:
  Market market;
  NoFeedback silent;
};

TEST_F(Distances, ABandBeginsAThousandthOfAnIntervalEarly) {
  market.ModelHdr.MapScale = 2;
  market.Store(0, 0);
  // Coordinates are halved because the map scale of 2 doubles them again.
  for (const float distance : {7.3f, 1.997f, 1.9995f, 2.0f, 0.0f}) market.Area(distance / 2, 0);
  CalcMkt(market, silent);

  const auto bands = BandsByDistance(market, 1, 2, 4).value().bands;
  ASSERT_EQ(bands.size(), 4);
  // Band 2 begins at 2 - 0.002 = 1.998, so 1.997 stays in band 1 and 1.9995 moves up.
  EXPECT_THAT(bands[1].sectors, ElementsAre(2, 5));
  EXPECT_THAT(bands[2].sectors, ElementsAre(3, 4));
  EXPECT_THAT(bands[3].sectors, ElementsAre());
  EXPECT_THAT(bands[4].sectors, ElementsAre(1));
  // An empty band still carries the running total of the bands before it.
  EXPECT_EQ(bands[3].cumulative.population, 4000);
  EXPECT_EQ(bands[4].lower, 6);
  EXPECT_EQ(bands[4].upper, 8);
}

TEST_F(Distances, AnIntervalThatGivesNoBandsOrTooManyIsRefused) {
  market.Store(0, 0);
  market.Area(0, 4);
  CalcMkt(market, silent);
  // At an interval of 1 the sector at distance 4 would need a fifth band.
  for (const float interval : {0.0f, -2.0f, 1.0f, 1e-40f})
    EXPECT_FALSE(BandsByDistance(market, 1, interval, 4)) << interval;
}

TEST_F(Distances, ThePercentOfSalesIsOfTheWholeStoreAndZeroWithoutADraw) {
  Facility& store = market.Store(0, 0);
  store.VolumeMode = VolumeKind::Market;
  market.Area(0, 1, 600);
  CalcMkt(market, silent);
  for (const auto& [draw, percent] : {std::pair{80.0f, 75.0f}, {0.5f, 0.0f}}) {
    store.Draw = draw;
    // The sector gives 6,000 and the observed volume adds 20 percent of 10,000, so the share is
    // 6,000 / 8,000. A draw of 0.5 counts as none.
    EXPECT_FLOAT_EQ(BandsByDistance(market, 1, 5, 1)->bands[1].cumulative.percentOfSales, percent);
  }
}

TEST_F(Distances, MilesBecomeKilometresByTheMapScaleAlone) {
  market.ModelHdr.CoordSystem = Coordinates::LatLong;
  market.ModelHdr.DistUnit = DistanceUnit::Kilometres;
  market.ModelHdr.DistFactor = 0.625f;
  market.ModelHdr.MapScale = 1.6f;
  market.Store(-80, 39.5f);
  market.Area(-80, 40.5f);
  EXPECT_NEAR(TravelDistances(market, 1)[1], 69 * 1.6, 0.1);  // A degree of latitude is 69 miles.
}

TEST_F(Distances, TripsInAFreshlyOpenedModelAreThoseOfAFullRecalculation) {
  const Model opened = SampleModel();
  // The copy is recalculated so that the opened model keeps its state as loaded.
  Model recalculated = opened;
  CalcDistances(recalculated, silent);
  for (const int fac : opened.Facilities.Indexes()) {
    const Table<float> distances = TravelDistances(opened, fac);
    for (const int sec : distances.Indexes())
      ASSERT_NEAR(distances[sec], recalculated.DistanceMatrix(fac, sec) * opened.ModelHdr.MapScale, 1e-4) << fac;
  }
}

}  // namespace
}  // namespace tarvo
