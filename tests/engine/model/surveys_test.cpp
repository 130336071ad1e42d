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

  Table<SurveyEntry> Read(const QString& text) { return Reading(text).value_or(Table<SurveyEntry>{{-1, -1}}); }
  std::optional<Table<SurveyEntry>> Reading(const QString& text) {
    WriteFile(folder.filePath("survey.txt"), text.toLatin1());
    return ReadSurveyFile(folder.filePath("survey.txt"), market, feedback);
  }

  Market market;
  RecordedFeedback feedback;
  QTemporaryDir folder;
};

TEST_F(Surveys, ReadsPairsUpToAKeyOfZero) {
  EXPECT_TRUE(Read("1,5\r\n\r\n12.3  2\n1\n4\n0,0\nnotes") == (Table<SurveyEntry>{{100, 5}, {1230, 2}, {100, 4}}));
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
  feedback.answer = false;
  EXPECT_EQ(Read("1,5\n7,1\n1,2").size(), 1);
}

// A dot count is a count of customers, from 0 to 99,999: once the file is read, those that the survey cannot keep as
// given are listed. Going on takes the rest, rounded; cancelling takes nothing.
TEST_F(Surveys, DotCountsThatCannotBeKeptAsGivenAreListedBeforeAnyIsTaken) {
  const QString file = "1,-5\n12.3,1e30\n1,2.5\n12.3,99999\n1.004,3\n12.296,4\n1,0";
  EXPECT_TRUE(Read(file) == (Table<SurveyEntry>{{100, 2}, {1230, 99'999}, {100, 3}, {1230, 4}, {100, 0}}));
  EXPECT_THAT(feedback.messages, testing::ElementsAre("These values cannot be taken as the file gives them:\n\n"
                                                      "Line 1, dot count: -5 is refused, and sector 1 left out.  "
                                                      "Enter a whole number from 0 to 99,999.\n"
                                                      "Line 2, dot count: 1E+30 is refused, and sector 12.3 left out.  "
                                                      "Enter a whole number from 0 to 99,999.\n"
                                                      "Line 3, dot count: 2.5 would be rounded to 2\n"
                                                      "Line 5, sector: 1.004 would be rounded to 1\n"
                                                      "Line 6, sector: 12.296 would be rounded to 12.3\n\n"
                                                      "Do you wish to go on?"));
  feedback.answer = false;
  EXPECT_EQ(Reading(file), std::nullopt);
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
