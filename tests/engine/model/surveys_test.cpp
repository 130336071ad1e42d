#include "engine/model/surveys.h"

#include <QTemporaryDir>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

class Surveys : public testing::Test {
 protected:
  Surveys() {
    market.Area(1, 1);
    market.Area(2, 1).Key = 1230;
  }

  Table<SurveyEntry> Read(const QString& text) {
    WriteFile(folder.filePath("survey.txt"), text.toLatin1());
    return ReadSurveyFile(folder.filePath("survey.txt"), market, feedback);
  }

  Market market;
  RecordedFeedback feedback;
  QTemporaryDir folder;
};

TEST_F(Surveys, ReadsPairsUpToAKeyOfZero) {
  EXPECT_TRUE(Read("1,5\r\n\r\n12.3  2.5\n1\n4\n0,0\nnotes") == (Table<SurveyEntry>{{100, 5}, {1230, 2.5}, {100, 4}}));
  feedback.answer = false;
  EXPECT_EQ(Read("1,5\n7,1\n1,2").size(), 1);
}

TEST_F(Surveys, RefusesWhatIsNoListOfPairs) {
  EXPECT_EQ(Read(QString("1,1\n").repeated(500)).size(), 500);
  for (const QString& text :
       {QString("sector,count"), QString("1,5\n1"), QString("1e30,1"), QString("1,1\n").repeated(501)}) {
    EXPECT_THROW(Read(text), Failure);
  }
}

TEST_F(Surveys, DotValuesStayWithoutDotsOrWithoutTheFacility) {
  market.CorrelationSets = {{.FacKey = 1250, .Entries = {{100, 0, 5}}}, {.FacKey = 1250, .Entries = {{100, 2, 5}}}};
  const Table<CorrelationSet> before = market.CorrelationSets;
  for (const int set : before.Indexes()) {
    CalcDotValue(market, set, feedback);
    AdjustDotValue(market, set, 0, feedback);
  }
  EXPECT_TRUE(market.CorrelationSets == before);
  EXPECT_EQ(feedback.messages, QStringList(2, "facility 12.5 is not in the current model - operation aborted"));
}

}  // namespace
}  // namespace tarvo
