/*
 * Parses rows of report requests against a small market and runs them into a text file, then
 * checks the arguments, faults, messages and bytes that result. Parsing gives either the requests
 * or a list of faults, so one bad row leaves nothing to run. The run works down the rows in order,
 * and closures and openings carry over to the rows below. Market, feedback and output folder are
 * made anew for each test, so a test may change the market before it parses.
 */
#include <QTemporaryDir>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_file.h"
#include "engine/reportwriter/run/chain_list.h"
#include "engine/reportwriter/run/request_run.h"
#include "engine/reportwriter/run/what_if_rec.h"
#include "support/engine/full_disk.h"
#include "support/engine/market.h"
#include "support/engine/project_files.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two like stores share one sector of 10,000 scripts.
class Requests : public testing::Test {
 protected:
  Requests() {
    market.ModelMode = Mode::Tactics;
    market.Store(0, 0, "Acme");
    // Keys are held in hundredths: 1250 is the facility that a row calls 12.5. Group 3 holds that
    // same text, so &FG3 leads to facility 2 as well.
    market.Store(0, 0, "Bolt").Key = 1250;
    market.Area(1, 0);
    market.FacilityGroups[3] = "12.5";
  }

  auto Parse(const QStringList& rows) const { return ParseRequests(rows, market, BuiltInForecasts()); }

  Arguments ArgumentsOf(const QString& row) const {
    return std::get<ReportRequest>(Parse({row}).value().front().action).arguments;
  }

  QStringList Faults(const QStringList& rows) const {
    QStringList texts;
    if (const auto requests = Parse(rows); !requests) {
      for (const RowFault& fault : requests.error()) texts << fault.Text();
    }
    return texts;
  }

  // A faulty row throws from value() before the run starts, so only rows that parse can show a
  // failure of the run itself. The model returned has the closures as the last row left them.
  Model Execute(const QStringList& rows, Output output = Output::New) {
    return RunRequests(Parse(rows).value(), market, {}, path, output, feedback);
  }

  Market market;
  RecordedFeedback feedback;
  // Must stay above path, whose initialiser calls it: members are built in the order of their
  // declaration.
  QTemporaryDir folder;
  const QString path = folder.filePath("out.txt");
};

TEST_F(Requests, ParametersAreResolvedAgainstTheModel) {
  EXPECT_EQ(ArgumentsOf(" t7  12.5  0.25").fac, 2);
  EXPECT_EQ(ArgumentsOf("T7 12.5 0.25").interval, 0.25f);
  EXPECT_EQ(ArgumentsOf("T8 1 2").strategy.Label, "upgrade");
  EXPECT_THAT(ArgumentsOf("T10 1 &fg3").facilities, ElementsAre(2));
  EXPECT_THAT(ArgumentsOf("T2 Bolt,1").facilities, ElementsAre(2, 1));
  EXPECT_EQ(ArgumentsOf("T3 6").order, ChainOrder::AverageSize);
  // Sort code 6 gives another order here than under T3 above, so a code has to be read together
  // with its report.
  EXPECT_EQ(ArgumentsOf("T16 6 *").order, ChainOrder::ScriptsPerArea);
  EXPECT_THAT(ArgumentsOf("T16 10 Bolt,Acme Drug").chains, ElementsAre("Bolt", "Acme Drug"));
  EXPECT_THAT(ArgumentsOf("T12 1 1 0 &FG3").basis.related, ElementsAre(2));
}

TEST_F(Requests, AFaultyRowIsNamedByItsNumber) {
  // Each second text is what follows the row number in the message. The length of 504 is 250 times
  // "1,", which makes 500 characters, and the 4 of "12.5". T3 refuses code 10, which T16 takes
  // with chain names.
  const std::pair<QString, QString> cases[] = {
      {"B1", "is not a Tactics request - B1"},
      {"T18", "is not a Tactics request - T18"},
      {"T3", "requests an invalid sort code - "},
      {"T3 10 *", "requests an invalid sort code - 10"},
      {"T16 11", "requests an invalid sort code - 11"},
      {"T9 Seventeen letters", "has invalid chain names"},
      {"T6 99", "- has faulty data - 99 cannot be found"},
      {"T6", "- has faulty data - The facility map key must be a number"},
      {"T7 1 -1", "requests an invalid distance interval - -1"},
      {"T13 1 5", "requests an invalid forecast choice - 5"},
      {"C &FG4", "- has faulty data - facility group not defined"},
      {"T2 " + QString("1,").repeated(250) + "12.5",
       "- has faulty data - The facility designation is too long: it "
       "has 504 characters, and may have at most 500."},
      {"T12 1 1 12.5", "- has faulty data - The replacement facility must be closed"},
      {"T12 1 1 0 Cole", "- has faulty data - Facility name COLE not found"},
      {"T17 1,0", "- has faulty data - The number of tactics must be from 1 to 99"},
      {"T17 1,2,1,2,3,4,5,", "- has faulty data - " + kIncompleteTactic},
      {"T17 1,1,1,2,-3,4,5,", "- has faulty data - Tactic 1, image: Enter a number from 0 to 1,000."},
      {"T17 1,1,1,2,3,4,5,{open",
       "- has faulty data - Each tactic must end with a footnote in braces or with an empty field"},
  };
  // The blank second row gives no fault but still counts, so the row under test is number 3.
  for (const auto& [row, fault] : cases)
    EXPECT_THAT(Faults({"T1", "", row}), ElementsAre("Row 3 in the FI file " + fault));

  // Changed after the loop, whose cases need Tactics. In Balance B1 is taken while C 1 and T1 are
  // refused, and the fault in row 1 does not end the parsing.
  market.ModelMode = Mode::Balance;
  EXPECT_THAT(Faults({"C 1", "B1", "T1"}), ElementsAre(HasText("Row 1 "), HasText("Row 3 ")));
}

// A tactic's values keep to the rules of the facility's fields, as the facility's own cells do.
TEST_F(Requests, ATacticKeepsToTheRulesOfTheFacilitysFields) {
  // After the facility key and the number of tactics, each tactic gives area, draw, image, curve
  // and radius, then a footnote, here empty. In the fourth case the first tactic passes and the
  // second one's area is refused.
  const std::pair<QString, QString> refused[] = {
      {"1,1,1,2,5000,50,2,", "Tactic 1, image: Enter a number from 0 to 1,000."},
      {"1,1,1,2,100,0,2,", "Tactic 1, curve: Enter a number from 1 to 99."},
      {"1,1,1,2,100,50,500,", "Tactic 1, radius: Enter a number from 0 to 99.99."},
      {"1,2,1,2,100,50,2,,1e15,2,100,50,2,", " area: Enter a whole number from 0 to 999,999."},
      {"1,1,2.5,2,100,50,2,", " area: Enter a whole number from 0 to 999,999."},
      {"1,1,1,-2,100,50,2,", "Tactic 1, draw: Enter a number from 0 to 999,999."},
  };
  for (const auto& [tactics, reason] : refused) {
    SCOPED_TRACE(tactics.toStdString());
    EXPECT_THAT(Faults({"T17 " + tactics}), ElementsAre(HasText("Row 1 in the FI file - has faulty data - ")));
    EXPECT_THAT(Faults({"T17 " + tactics}), ElementsAre(HasText(reason)));
  }
  // The ends of the ranges are themselves allowed. Tactics count from 1, so tactics[1] is the
  // first in the text.
  const auto kept = CheckWhatIfRec(market, "1,2,999999,0,1000,99,99.99,,0,99.5,0,1,0,");
  ASSERT_TRUE(kept) << kept.error().toStdString();
  EXPECT_EQ(kept->tactics[1], Tactic(999'999, 0, 1000, 99, 99.99f));
  EXPECT_EQ(kept->tactics[2], Tactic(0, 99.5f, 0, 1, 0));
}

TEST_F(Requests, ABasisOfSalesIsJudgedAfterTheClosuresAboveIt) {
  EXPECT_THAT(Faults({"C 12.5", "T12 1 1 12.5"}), IsEmpty());
  // Rows 2 and 4 are alike, but facility 1 is closed at row 2 and open again at row 4, so only row
  // 2 is faulty.
  EXPECT_THAT(Faults({"C 1", "T12 1 1 0", "O 1", "T12 1 1 0"}),
              ElementsAre("Row 2 in the FI file - has faulty data - The facility must be open"));
}

TEST_F(Requests, ChainListsSurviveTheirRow) {
  EXPECT_THAT(ArgumentsOf("T9").chains, IsEmpty());
  // A comma that would leave a name empty becomes the start of the next name, hence ",B", and the
  // comma at the end adds no name.
  EXPECT_THAT(ArgumentsOf("T9 A,,B,").chains, ElementsAre("A", ",B"));
  EXPECT_THAT(ArgumentsOf("T9 " + ChainListText({"", "Sixteen letters!"}).value()).chains,
              ElementsAre(" ", "Sixteen letters!"));
  EXPECT_THAT(ArgumentsOf("T3 0 " + ChainListText({"A", ""}).value()).chains, ElementsAre("A", " "));
  EXPECT_FALSE(ChainListText({"Acme, Inc."}));
}

TEST_F(Requests, TacticsSurviveTheirRow) {
  const WhatIfRequest request{2, {{9000, 80, 110.5f, 50, 0}, {7000, 85, 120, 45, 2, "New, larger"}, {1, 2, 3, 4, 5}}};
  const QString text = BuildWhatIfRec(market, request);
  EXPECT_EQ(text, "12.5,3,9000,80,110.5,50,0,,7000,85,120,45,2,{New, larger},1,2,3,4,5,");
  EXPECT_EQ(ArgumentsOf("T17 " + text).whatIf.tactics, request.tactics);

  // Braces inside a footnote would be confused with those that enclose it, so they become
  // parentheses and the text does not come back unchanged.
  const QString braced = BuildWhatIfRec(market, {1, {{1, 2, 3, 4, 5, "a {b} c"}}});
  EXPECT_EQ(ArgumentsOf("T17 " + braced).whatIf.tactics[1].footnote, "a (b) c");
}

TEST_F(Requests, EachReportSeesTheClosuresAboveItAndFreshResults) {
  const Model after = Execute({"T14 1", "C 12.5", "T14 1", "O *", "T14 1", "C 1"});
  // With both stores open each gets 5,000 of the 10,000; with Bolt closed Acme gets them all.
  // Results kept over from the first report would show 5,000 in the second.
  EXPECT_THAT(SplitLines(ReadTextFile(path)).filter("Projected Total Sales"),
              ElementsAre(HasText(" 5,000"), HasText(" 10,000"), HasText(" 5,000")));
  EXPECT_TRUE(after.FacClosed(1));
  EXPECT_FALSE(after.FacClosed(2));
}

TEST_F(Requests, OutputIsReplacedOrAppendedTo) {
  Execute({"$lost"}, Output::Append);
  // Blanks after the $ are kept, a bare $ writes an empty line and the blank row writes nothing,
  // so three rows make two lines. This run also replaces the earlier "lost".
  Execute({"$  Café ", "", "$"});
  Execute({"$more"}, Output::Append);
  EXPECT_EQ(ReadFile(path), "  Caf\xE9 \r\n\r\nmore\r\n");
}

TEST_F(Requests, AReportThatCannotBeMadeLetsTheRunGoOn) {
  Execute({"C *", "T4", "$end"});
  EXPECT_EQ(ReadFile(path), "end\r\n");
  EXPECT_EQ(feedback.messages.size(), 1);
}

TEST_F(Requests, AMarketThatCannotBeCalculatedIsNotComplainedOfAtEveryStep) {
  market.Sectors.Clear();
  Execute({"T1", "T2 *", "T12 2 1 0", "T5"});
  EXPECT_EQ(feedback.messages.size(), 2);  // Once for the run, once for the trials of the basis of sales.
}

TEST_F(Requests, AFileThatIsNotTextIsNoList) {
  // The length is given because the array would otherwise end at the first zero byte and hold a
  // plain T1.
  WriteFile(path, QByteArray("T1\0\0", 4));
  EXPECT_THROW(ReadRequestFile(path), Failure);
}

// 32 MB of one-character lines, within the bytes that 32,767 requests may have, would be 16 million rows to show.
TEST_F(Requests, AListIsBoundedByItsLinesBeforeItIsSplit) {
  QByteArray lines;
  for (int line = 0; line < 32'767; ++line) lines += "T1\r\n";
  WriteFile(path, lines);
  EXPECT_EQ(ReadRequestFile(path).size(), 32'767);
  WriteFile(path, QByteArray(32'767 * 1'024, '\n'));
  EXPECT_THAT([&] { ReadRequestFile(path); },
              testing::ThrowsMessage<UnfitFile>(testing::StrEq(
                  (path + " cannot be a request file: it has 33,553,408 lines, and a request file has at most 32,767.")
                      .toStdString())));
}

TEST_F(Requests, AFailedRunLeavesTheEarlierOutput) {
  Execute({"$earlier"});
  for (const Output output : {Output::New, Output::Append}) {
    EXPECT_THAT(
        [&] {
          // Row 2 parses, since value() would not throw a Failure, and fails only in the run. Row
          // 1 comes before it, yet nothing of its report may show in the file.
          Execute({"T1", "T7 1 0.00001"}, output);
        },
        testing::ThrowsMessage<Failure>(testing::StartsWith("Row 2 in the FI file")));
    EXPECT_EQ(ReadFile(path), "earlier\r\n");
  }
}

TEST_F(Requests, AFullDiskIsNoFaultOfARow) {
  Execute({"$earlier"});
  const QString longComment = "$" + QString(100000, u'x');
  for (const Output output : {Output::New, Output::Append}) {
    const FullDisk disk(50000);
    // The whole message is compared, so a row number put before it would fail the test.
    EXPECT_THAT(
        [&] {
          Execute({"$a", longComment}, output);
        },
        testing::ThrowsMessage<Failure>(testing::StrEq("File too large: " + path.toStdString())));
    EXPECT_EQ(ReadFile(path), "earlier\r\n");
  }
}

TEST_F(Requests, AnOutputIsNoHeaderFileAndIsNotSavedOverAsOne) {
  // "Pharmacy " fills bytes 0 to 8, which puts the T of Tactics at byte 9, and the reports carry
  // the file past 4,144 bytes. The output thus resembles a model at that byte but not in its
  // length.
  Execute(QStringList{"$Pharmacy Tactics of 2009"} + QStringList(8, "T1") + QStringList(8, "T5"));
  const QByteArray output = ReadFile(path);
  ASSERT_GT(output.size(), 4144);
  ASSERT_EQ(output[9], 'T') << output.left(80).toStdString();  // Where a model's signature has its mode.

  const QString sys = folder.filePath("Tarvo.sys");
  WriteFile(sys, ReadFile(ProjectFile("data/Tarvo.sys")));
  Installation installation = ReadInstallation(sys, feedback);
  const QString reason = " cannot be a header file: it has " + FixedText(output.size(), 0, true) +
                         " bytes, and a header file has 4,144.  ";
  EXPECT_EQ(RefusalOf(ReadAlternateHeaderFile(installation, path, market)),
            path + reason + "The header file in use is still " + sys + ".");
  // Points the installation at the output itself, so that a write which did not look at the file
  // first would replace it.
  installation.SysFilePath = path;
  EXPECT_EQ(RefusalOf(WriteHeaderFile(installation)), path + reason + "Nothing was written to it.");
  EXPECT_EQ(ReadFile(path), output);
}

}  // namespace
}  // namespace tarvo
