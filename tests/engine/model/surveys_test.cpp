#include "engine/model/surveys.h"

#include <QTemporaryDir>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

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

// A facility of 8,000 a year at a draw of 85 draws 6,800; a survey of 40 dots, with 0 dots on its third sector.
class DotValues : public Surveys {
 protected:
  DotValues() {
    Facility& facility = market.Store(0, 0);
    facility.ObsVol = 8000;
    facility.Draw = 85;
    market.CorrelationSets = {{.FacKey = facility.Key, .Entries = {{100, 10, 100}, {1230, 30, 200}, {100, 0, 0}}}};
  }

  CorrelationSet& Survey() { return market.CorrelationSets[1]; }
  std::vector<float> Values() {
    std::vector<float> values;
    for (const SurveyEntry& entry : Survey().Entries) values.push_back(entry.DotValue);
    return values;
  }
};

// Calculate: (6,800 - 300) / 40 = 162.5 on every entry; 1,000 / 3 dots keeps the single's decimals, 333.333344. Adjust
// at a draw of 50 (4,000 - 500 = 3,500 over 10 x 100 + 30 x 200 = 7,000) halves each value; at 0 the facility's 85
// (6,800 - 3,300 = 3,500) does the same.
TEST_F(DotValues, MeetTheTargetInSinglePrecision) {
  Survey().VolNotIncluded = 300;
  CalcDotValue(market, 1, feedback);
  EXPECT_THAT(Values(), ElementsAre(162.5f, 162.5f, 162.5f));
  Survey().Entries[2].DotCount = 3;
  Survey().Entries[1].DotCount = 0;
  Survey().VolNotIncluded = 5800;
  CalcDotValue(market, 1, feedback);
  EXPECT_THAT(Values(), Each(333.333344f));
  EXPECT_THAT(Values(), Each(1000.0f / 3));

  const std::pair<float, float> adjustments[] = {{50, 500}, {0, 3300}};
  for (const auto& [draw, notIncluded] : adjustments) {
    Survey().Entries = {{100, 10, 100}, {1230, 30, 200}, {100, 0, 0}};
    Survey().VolNotIncluded = notIncluded;
    AdjustDotValue(market, 1, draw, feedback);
    EXPECT_THAT(Values(), ElementsAre(50, 100, 0)) << draw;
  }
  EXPECT_THAT(feedback.messages, IsEmpty());
}

// A result that the dot value cannot keep changes none of them, and is told as a group command tells it, with its
// cause: a volume not included above what the facility draws makes every one below 0.
TEST_F(DotValues, ThatTheFieldCannotKeepChangeNothingAndSayWhy) {
  const QString below = "The volume not included, 9000, is above facility 1's volume times its draw, 6800.";
  const struct {
    bool adjust;
    float notIncluded;
    float volume;
    QString message;
  } cases[] = {
      {false, 9000, 8000,
       "Row 1, dot value: The resulting number is -55.  The range is 0 to 9,999,999.\n\n"
       "3 values were refused in all, and no dot value changed.\n\n" +
           below},
      {true, 9000, 8000,
       "Row 1, dot value: The resulting number is -31.42857.  The range is 0 to 9,999,999.\n\n"
       "2 values were refused in all, and no dot value changed.\n\n" +
           below},
      // 425,000,000 / 40 dots; and 425,000,000 / 7,000 x 200, where x 100 is 6,071,428.5 and would be kept.
      {false, 0, 5e8,
       "Row 1, dot value: The resulting number is 1.0625E+07.  The range is 0 to 9,999,999.\n\n"
       "3 values were refused in all, and no dot value changed."},
      {true, 0, 5e8, "Row 2, dot value: The resulting number is 1.214286E+07.  The range is 0 to 9,999,999."},
  };
  for (const auto& [adjust, notIncluded, volume, message] : cases) {
    Survey().VolNotIncluded = notIncluded;
    market.Facilities[1].ObsVol = volume;
    const std::vector<float> before = Values();
    if (adjust) {
      AdjustDotValue(market, 1, 0, feedback);
    } else {
      CalcDotValue(market, 1, feedback);
    }
    EXPECT_EQ(Values(), before);
    EXPECT_THAT(feedback.messages, ElementsAre(message));
    feedback.messages.clear();
  }
}

}  // namespace
}  // namespace tarvo
