#include "engine/model/model_file.h"

#include "engine/base/files.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(ModelFile, SamplesSurviveByteForByte) {
  for (const QString name : {"data/samples/town.bal", "data/samples/town.p1", "bench/data/metro.bal"}) {
    RecordedFeedback feedback;
    const auto model = ReadData(ProjectFile(name), feedback);
    EXPECT_EQ(feedback.messages, QStringList());
    ASSERT_TRUE(model);
    const QByteArray expected = ReadFile(ProjectFile(name));
    const QByteArray written = EncodeModel(*model);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_EQ(std::ranges::mismatch(written, expected).in2 - expected.begin(), expected.size()) << "first difference";
  }
}

}  // namespace
}  // namespace tarvo
