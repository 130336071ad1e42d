/*
 * Runs whole sample towns through the calculation and the fit and compares each facility with
 * figures stored in a table. Two towns come from sample files; the other two are made from the
 * first by changing units, size basis, lifestyles or coordinates, which takes the same data
 * through other branches. A town's name also picks its table, so the keys in Towns have to match
 * the file names. A last test puts extreme numbers into the model and asks only that the work
 * comes to an end.
 */
#include <map>
#include <random>

#include "engine/calc/alignment.h"
#include "engine/calc/fit.h"
#include "engine/calc/floats.h"
#include "engine/calc/geography.h"
#include "engine/calc/market.h"
#include "engine/model/header_edits.h"
#include "support/engine/expected_results.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// Kilometres and square metres, with the other area as the size, a short reach and lifestyles on.
Model MetricTown() {
  Model town = SampleModel();
  SetDistanceUnit(town, DistanceUnit::Kilometres);
  SetAreaUnit(town, AreaUnit::SquareMetres);
  SetLifestyleCoding(town, LifestyleCoding::LettersOn);
  town.ModelHdr.SizeKey = SizeBasis::TotalArea;
  // The limit is set after the units are switched, so the calculation sees 9 whatever the switch
  // does to the header.
  town.ModelHdr.MaxDist = 9;
  for (const int fac : town.Facilities.Indexes()) {
    // The remainder by 101 keeps the weights between 50 and 150 and varies them by store and
    // segment: store 1 with segment 1 gets 50 + 20 = 70.
    for (const int segment : SegmentWeights::Indexes())
      town.Facilities[fac].LifestyleWeights[segment] = 50 + (7 * fac + 13 * segment) % 101;
  }
  return town;
}

// On x, y coordinates of half a mile.
Model PlaneTown() {
  Model town = SampleModel();
  SetCoordSystem(town, Coordinates::Plane);
  town.ModelHdr.MapScale = 0.5;
  // The origin is captured as a copy because sector 1 is moved too. Read through a reference, it
  // would become (200, 200) midway and throw off the places moved after it.
  const auto move = [origin = LocationOf(town.Sectors[1])](float& x, float& y) {
    // At half a mile a unit, a degree becomes 50 miles across and 70 miles up. Sector 1 itself
    // lands on (200, 200).
    x = (x - origin.x) * 100 + 200;
    y = (y - origin.y) * 140 + 200;
  };
  for (Facility& facility : town.Facilities) move(facility.Long, facility.Lat);
  for (Sector& sector : town.Sectors) move(sector.Lon, sector.Lat);
  for (Barrier& barrier : town.Barriers) {
    move(barrier.Lon1, barrier.Lat1);
    move(barrier.Lon2, barrier.Lat2);
    move(barrier.SideLon, barrier.SideLat);
    // Only the crosspoints in use are moved; the slots after NumXpts keep their contents.
    for (const int point : OneTo(barrier.NumXpts)) move(barrier.XptLon[point], barrier.XptLat[point]);
  }
  return town;
}

std::map<QString, Model> Towns() {
  return {{"town.bal", SampleModel()},
          {"town.p1", SampleModel("town.p1")},
          {"metric_town", MetricTown()},
          {"plane_town", PlaneTown()}};
}

Table<ExpectedResult> ExpectedOf(const QString& town) {
  // The path is relative, so the tests have to run from the directory that holds tests/data.
  return ReadExpectedResults("tests/data/" + town + ".expected.tsv");
}

TEST(SampleMarket, VolumesAgreeWithAnIndependentCalculation) {
  for (auto& [name, model] : Towns()) {
    SCOPED_TRACE(name.toStdString());
    RecordedFeedback feedback;
    CalcMkt(model, feedback);
    const auto expected = ExpectedOf(name);
    // The sizes must agree before the loop, which reads the model's volumes by the row numbers of
    // the table. The tolerance there is relative, so an expected volume of 0 has to be met
    // exactly.
    ASSERT_EQ(expected.size(), model.NumFac());
    for (const int fac : expected.Indexes())
      EXPECT_NEAR(model.FacVolume[fac], expected[fac].volume, expected[fac].volume * kVolumeTolerance) << fac;
    EXPECT_THAT(feedback.messages, ElementsAre());
  }
}

TEST(SampleMarket, FittedImagesAgreeWithAnIndependentCalculation) {
  for (auto& [name, model] : Towns()) {
    // A town in Tactics is left out: the fit is compared only for models in the other mode.
    if (model.InTactics()) continue;
    SCOPED_TRACE(name.toStdString());
    RecordedFeedback feedback;
    // The float is adjusted before the images are fitted, and the fit builds on that result, so
    // the expected images hold only for this order.
    ASSERT_TRUE(AdjustFloat(model, feedback));
    FitImage(model, feedback);
    const auto expected = ExpectedOf(name);
    for (const int fac : expected.Indexes()) {
      const auto [volume, image, fittedVolume] = expected[fac];
      EXPECT_NEAR(model.Facilities[fac].Image, image, image * kFitTolerance) << fac;
      EXPECT_NEAR(model.FacVolume[fac], fittedVolume, fittedVolume * kVolumeTolerance) << fac;
    }
    EXPECT_TRUE(model.IsCalculated());
  }
}

// What a damaged file can still hold after the reader has passed it: any finite number.
TEST(SampleMarket, WildNumbersNeitherCrashNorHangTheCalculation) {
  const Model town = SampleModel();
  // Zero and negative numbers, one too small for a normal float, a latitude past the pole, and two
  // near the limits of float, whose squares overflow it.
  constexpr std::array kWild{0.0f, -1.0f, 1e-38f, 91.0f, 3e38f, -3e38f};
  std::mt19937 random(11);
  for (const int trial : OneTo(120)) {
    // The references and pointers below lead into this copy, so damage from one trial does not
    // reach the next.
    Model model = town;
    Facility& store = model.Facilities[1 + random() % model.NumFac()];
    Sector& sector = model.Sectors[1 + random() % model.NumSec()];
    Barrier& barrier = model.Barriers[1];
    ModelHeader& header = model.ModelHdr;
    const std::array fields{&store.Long,   &store.Lat,    &store.Image,     &store.Curve,      &store.Radius,
                            &store.ObsVol, &sector.Lon,   &sector.Lat,      &sector.PCE,       &sector.FloatPct,
                            &barrier.Lon1, &barrier.Lat2, &barrier.Weight2, &header.DefRadius, &header.MapScale};
    if (trial % 2) header.CoordSystem = Coordinates::Plane;
    // Both draws may hit the same field, in which case the second value stands.
    for (int change = 0; change < 2; ++change) {
      float* field = fields[random() % fields.size()];
      *field = kWild[random() % kWild.size()];
    }
    NoFeedback silent;
    CalcFloatMod(model, silent);
    FitImage(model, silent);
    CalcIPA(model, silent);
    // Results may be meaningless here, so only their completion is checked; an endless loop would
    // show as a test that does not finish.
    EXPECT_TRUE(model.IsCalculated()) << trial;
  }
}

}  // namespace
}  // namespace tarvo
