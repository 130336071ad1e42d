/*
 * Covers the small questions that precede a report or an export: designations of stores and
 * sectors, a single store, a forecast and a file name. Queued replies are used up in order by the
 * input boxes and message boxes of one call. The collected messages then show how often the
 * question was put, because the prompt of each input box is among them.
 */
#include <QTemporaryDir>

#include "desktop/questions/designation_question.h"
#include "desktop/questions/facility_question.h"
#include "desktop/questions/forecast_question.h"
#include "desktop/questions/save_as_question.h"
#include "engine/base/files.h"
#include "engine/model/forecast_file.h"
#include "support/desktop/user.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::_;
using testing::ElementsAre;

class Questions : public testing::Test {
 protected:
  Questions() {
    market.Store(1, 1);
    market.Store(2, 2).Closed = true;
    market.Store(3, 3).Key = 750;
    market.Area(1, 1);
    market.FacilityGroups[2] = "7.5,1";
    // Gives store 3 survey data, so that 7.5 meets the need Surveyed while store 1 does not.
    market.CorrelationSets.Append({.FacKey = 750});
  }

  const Reply retry = Retry();
  Market market;
  User user;
};

TEST_F(Questions, AMalformedGroupReferenceMayBeRetried) {
  user.Expect({Enter("&FGx"), retry, Enter(" &fg2")});
  EXPECT_EQ(AskFacilities(market), Members({3, 1}));
  // Three messages are expected: the prompt, the refusal and the prompt again after the retry.
  EXPECT_THAT(user.TakeMessages(), ElementsAre("Please designate all facilities with an asterisk (*), a facility group "
                                               "(ex. &FG1) or a group of facilities (ex. 1-4,7,9,12-14)",
                                               "&FGx is not a valid facility designation", _));
}

TEST_F(Questions, AnyOtherRefusedDesignationEndsTheQuestion) {
  user.Expect({Enter("9")});
  EXPECT_EQ(AskSectors(market), std::nullopt);
  // No second prompt follows the refusal, which shows that this question offers no retry.
  EXPECT_THAT(user.TakeMessages(), ElementsAre(HasText("(ex. &SG1)"), " No sectors in sector group"));
}

TEST_F(Questions, AGroupMayBeAskedForWithoutItsAmpersand) {
  user.Expect({Enter("fg2 ")});
  const auto designated = AskDesignation(market, {.ampersand = Ampersand::Omitted});
  ASSERT_TRUE(designated);
  // The text is trimmed but otherwise handed back as typed, without the ampersand that the basis
  // of sales dialog would add.
  EXPECT_EQ(designated->text, "fg2");
  EXPECT_EQ(designated->members, Members({3, 1}));
}

TEST_F(Questions, AFacilityIsAskedForUntilOneWillDo) {
  const struct {
    FacilityNeed need;
    QString answer, refusal;
  } cases[] = {
      {FacilityNeed::None, "seven", " The facility map key must be a number"},
      {FacilityNeed::None, "7", "7 cannot be found"},
      {FacilityNeed::None, "1e12", "1e12 cannot be found"},
      {FacilityNeed::ShortKey, "99999.99", "99999.99 is not a valid facilty number."},
      {FacilityNeed::Open, "2", " The facility must be open"},
      {FacilityNeed::Surveyed, "1", "1 does not have survey data."},
  };
  for (const auto& [need, answer, refusal] : cases) {
    // Store 3 satisfies all the needs in the table: it is open, has survey data and a short key.
    // The same last answer therefore ends each case with index 3.
    user.Expect({Enter(answer), retry, Enter("7.5")});
    EXPECT_EQ(AskFacility(market, "Title", need), 3);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(_, refusal, _));
  }
  user.Expect({Enter("7"), Press(QMessageBox::Cancel)});
  EXPECT_EQ(AskFacility(market, "Title"), std::nullopt);
}

TEST_F(Questions, AForecastIsChosenByItsRoundedNumber) {
  // The half in 2.5 does not go up: the answer is forecast 2. Numbers past the last forecast are
  // refused and asked for again.
  user.Expect({Enter("5"), retry, Enter("99999"), retry, Enter("2.5")});
  EXPECT_EQ(AskForecast(BuiltInForecasts()), 2);
  EXPECT_THAT(user.TakeMessages(), ElementsAre(HasText("4 - Duv Udaro"), "5 is not a valid forecast number", _,
                                               "99999 is not a valid forecast number", _));
}

TEST_F(Questions, OnlyAnExistingFileNeedsLeaveToBeReplaced) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("report");
  user.Expect({Enter(path)});
  // Nothing exists at the path yet, so a single reply is enough and no leave is asked for.
  EXPECT_EQ(GetSaveAsFileName(ExportKind::Tab, folder.path()), path);

  WriteFile(path, "old");
  // These four replies serve two calls. Declining ends the first call without a name instead of
  // asking for another one.
  user.Expect({Enter(path), No(), Enter(path), Yes()});
  EXPECT_EQ(GetSaveAsFileName(ExportKind::Tab, folder.path()), std::nullopt);
  EXPECT_EQ(GetSaveAsFileName(ExportKind::Tab, folder.path()), path);
}

TEST_F(Questions, BaseValuesAreTakenInBalanceModeEvenAfterCancel) {
  market.Facilities[1].Draw = 80;
  // Tactics must come first, because both rounds share one market: the Balance round writes 80
  // into BalDraw, and the 100 expected for Tactics would be gone.
  for (const auto& [mode, balanced] : {std::pair(Mode::Tactics, 100), std::pair(Mode::Balance, 80)}) {
    market.ModelMode = mode;
    user.Expect({Cancel()});
    // The name is never given, yet the base values are taken, so they must be set whether or not
    // the file question succeeds.
    EXPECT_EQ(GetSaveAsFileName(market, {}), std::nullopt);
    EXPECT_EQ(market.Facilities[1].BalDraw, balanced);
  }
}

}  // namespace
}  // namespace tarvo
