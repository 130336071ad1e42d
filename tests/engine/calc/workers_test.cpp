// Worker threads change no result: the market and its fit come out the same to the bit on one thread and on eight.
#include "support/engine/workers.h"
#include "engine/calc/fit.h"
#include "engine/calc/floats.h"
#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::IsEmpty;

Model Fitted(Model model) {
  RecordedFeedback feedback;
  model = Calculated(std::move(model));
  AdjustFloat(model, feedback);
  FitImage(model, feedback);
  return model;
}

// More stores than workers, sister pairs and barriers, and a store that is closed.
Model Crowded() {
  Model town = SampleModel("town.p1");
  town.Facilities[3].Closed = true;
  return town;
}

void ExpectSameOnOneAndEight(const Model& model, Model (*work)(Model)) {
  const Model one = WithWorkers(1, [&] { return work(model); });
  const Model eight = WithWorkers(8, [&] { return work(model); });
  ASSERT_TRUE(one.ModelComputed);
  EXPECT_THAT(ResultBitDifferences(one, eight), IsEmpty());
}

TEST(Workers, CalculateTheSameMarket) {
  ExpectSameOnOneAndEight(SampleModel(), Calculated);
  ExpectSameOnOneAndEight(Crowded(), Calculated);
}

TEST(Workers, FitTheSameImages) { ExpectSameOnOneAndEight(SampleModel(), Fitted); }

// The large market takes a while on one thread, and longer under the sanitizers.
TEST(WorkersOnMetro, CalculateTheSameMarket) { ExpectSameOnOneAndEight(Metro(), Calculated); }

TEST(WorkersOnMetro, FitTheSameImages) { ExpectSameOnOneAndEight(Metro(), Fitted); }

}  // namespace
}  // namespace tarvo
