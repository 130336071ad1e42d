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

}  // namespace
}  // namespace tarvo
