#include <random>

#include "engine/calc/alignment.h"
#include "engine/calc/fit.h"
#include "engine/calc/floats.h"
#include "engine/calc/market.h"
#include "engine/model/model_file.h"
#include "support/engine/expected_results.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

Model Sample(const QString& name) {
  NoFeedback nobody;
  return ReadData(ProjectFile("data/samples/" + name), nobody).value();
}

TEST(SampleMarket, VolumesAgreeWithAnIndependentCalculation) {
  for (const QString name : {"town.bal", "town.p1"}) {
    Model model = Sample(name);
    RecordedFeedback feedback;
    CalcMkt(model, feedback);
    const auto expected = ReadExpectedResults("tests/data/" + name + ".expected.tsv");
    ASSERT_EQ(expected.size(), model.NumFac());
    for (const int fac : expected.Indexes())
      EXPECT_NEAR(model.FacVolume[fac], expected[fac].volume, expected[fac].volume * kVolumeTolerance) << fac;
    EXPECT_THAT(feedback.messages, ElementsAre());
  }
}

TEST(SampleMarket, FittedImagesAgreeWithAnIndependentCalculation) {
  Model model = Sample("town.bal");
  RecordedFeedback feedback;
  ASSERT_TRUE(AdjustFloat(model, feedback));
  FitImage(model, feedback);
  const auto expected = ReadExpectedResults("tests/data/town.bal.expected.tsv");
  for (const int fac : expected.Indexes()) {
    const auto [volume, image, fittedVolume] = expected[fac];
    EXPECT_NEAR(model.Facilities[fac].Image, image, image * kFitTolerance) << fac;
    EXPECT_NEAR(model.FacVolume[fac], fittedVolume, fittedVolume * kVolumeTolerance) << fac;
  }
  EXPECT_TRUE(model.IsCalculated());
}

// What a damaged file can still hold after the reader has passed it: any finite number.
TEST(SampleMarket, WildNumbersNeitherCrashNorHangTheCalculation) {
  const Model town = Sample("town.bal");
  constexpr std::array kWild{0.0f, -1.0f, 1e-38f, 91.0f, 3e38f, -3e38f};
  std::mt19937 random(11);
  for (const int trial : OneTo(120)) {
    Model model = town;
    Facility& store = model.Facilities[1 + random() % model.NumFac()];
    Sector& sector = model.Sectors[1 + random() % model.NumSec()];
    Barrier& barrier = model.Barriers[1];
    ModelHeader& header = model.ModelHdr;
    const std::array fields{&store.Long,   &store.Lat,    &store.Image,     &store.Curve,      &store.Radius,
                            &store.ObsVol, &sector.Lon,   &sector.Lat,      &sector.PCE,       &sector.FloatPct,
                            &barrier.Lon1, &barrier.Lat2, &barrier.Weight2, &header.DefRadius, &header.MapScale};
    if (trial % 2) header.CoordSystem = Coordinates::Plane;
    for (int change = 0; change < 2; ++change) {
      float* field = fields[random() % fields.size()];
      *field = kWild[random() % kWild.size()];
    }
    NoFeedback nobody;
    CalcFloatMod(model, nobody);
    FitImage(model, nobody);
    CalcIPA(model, nobody);
    EXPECT_TRUE(model.IsCalculated()) << trial;
  }
}

}  // namespace
}  // namespace tarvo
