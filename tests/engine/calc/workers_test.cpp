// Worker threads change no result: the market and its fit come out the same to the bit on one thread and on eight.
#include <thread>

#include "engine/base/row_workers.h"
#include "engine/calc/fit.h"
#include "engine/calc/floats.h"
#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/small_memory.h"
#include "support/engine/testing.h"
#include "support/engine/workers.h"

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

// As under `ulimit -u` of an ordinary user: the system starts no further thread. The market and its fit go on with
// the calling thread alone, to the same bits.
TEST(Workers, FitTheSameImagesWhereNoThreadCanBeStarted) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The thread sanitizer does not follow threads started after a fork";
#endif
  const Model model = Crowded();
  const Model one = WithWorkers(1, [&] { return Fitted(model); });
  const auto fitWithoutThreads = [&] {
    if (!StartNoMoreThreads(0)) std::_Exit(10);
    if (RowWorkers(8).Count() != 1) std::_Exit(11);  // A thread could still be started.
    try {
      const Model eight = WithWorkers(8, [&] { return Fitted(model); });
      std::_Exit(eight.ModelComputed && ResultBitDifferences(one, eight).isEmpty() ? kWorked : 1);
    } catch (const std::bad_alloc&) {
      std::_Exit(kThrewBadAlloc);
    }
  };
  EXPECT_EXIT(fitWithoutThreads(), testing::ExitedWithCode(kWorked), "");
}

// The status window may be touched only by the thread that owns it.
class ProgressOnThread : public RecordedFeedback {
 public:
  QStringList progress;
  bool elsewhere = false;

  void Progress(const QString& text) override {
    elsewhere |= std::this_thread::get_id() != owner_;
    progress << text;
  }

 private:
  std::thread::id owner_ = std::this_thread::get_id();
};

TEST(Workers, TellProgressFromTheCallingThreadUpToTheLastFacility) {
  Model town = SampleModel();
  ProgressOnThread feedback;
  WithWorkers(8, [&] {
    CalcMkt(town, feedback);
    return 0;
  });
  EXPECT_FALSE(feedback.elsewhere);
  const QString facilities = QString::number(town.NumFac());
  EXPECT_THAT(feedback.progress, testing::Contains("Calculating Distance   \n" + facilities + " : " + facilities));
  EXPECT_THAT(feedback.progress, testing::Contains("Calculating pulling powers  " + facilities + "/" + facilities));
}

// The large market takes a while on one thread, and longer under the sanitizers.
TEST(WorkersOnMetro, CalculateTheSameMarket) { ExpectSameOnOneAndEight(Metro(), Calculated); }

TEST(WorkersOnMetro, FitTheSameImages) { ExpectSameOnOneAndEight(Metro(), Fitted); }

}  // namespace
}  // namespace tarvo
