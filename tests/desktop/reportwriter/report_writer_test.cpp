/*
 * Works the report writer's window, where a list of requests is typed, made by buttons or read
 * from a file, and then run into a text file. Start opens a sample model and a new list, Rows
 * reads the list from the window's grid and Written reads the output file. The tests follow a
 * request from dialog to row to file and back, and check that a faulty list, a failed run or a
 * cancelled question leaves things as they were.
 */
#include "desktop/reportwriter/report_writer.h"

#include "desktop/grids/facility_columns.h"
#include "desktop/reportwriter/request_grid.h"
#include "engine/analysis/what_if.h"
#include "engine/base/files.h"
#include "engine/reportwriter/run/what_if_rec.h"
#include "support/desktop/chain_reply.h"
#include "support/desktop/driver.h"
#include "support/desktop/typed_values.h"
#include "support/engine/sheet_text.h"

namespace tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ReportWriter : public testing::Test {
 protected:
  void Start(const QString& sample, const QStringList& rows = {}) {
    app.Open(sample);
    app.Run("mnuRWNew");
    // The last row is still being typed when the test goes on.
    for (int row = 0; const QString& text : rows) {
      // Return closes the entry of the row before; the first row has none.
      if (row > 0) app.Key(Qt::Key_Return);
      app.TypeInCell("spFI", ++row, 1, text);
    }
  }

  static QStringList Rows() { return User::Find<RequestGrid>("spFI").Requests(); }
  QStringList Written() const { return SplitLines(ReadTextFile(output)); }

  // Must be declared before output, whose initialiser uses it.
  Driver app{BindReportWriter};
  const QString output = app.Path("out.txt");
};

TEST_F(ReportWriter, TheSampleListsAskForEveryReportAndRunToTheEnd) {
  // The letter and the numbers from 1 up to the count name the requests that the list must
  // contain.
  const std::tuple<QString, QString, QString, int, QString> samples[] = {
      {"town.bal", "town_balance.FI", "B", 13, "The average weekly sales for the chain"},
      {"town.p1", "town_tactics.FI", "T", 17, "Averages"}};
  for (const auto& [model, list, letter, reports, lastLine] : samples) {
    app.Open(model);
    const Table<Facility> before = app.Data().Facilities;
    app.Run("mnuRWRetrieve", {Enter(app.Sample(list))});
    // The pattern has to match a whole row, so B1 with or without parameters is found but B13 is
    // not taken for it.
    for (const int number : OneTo(reports))
      EXPECT_GE(Rows().indexOf(QRegularExpression(letter + QString::number(number) + "( .*)?")), 0) << number;

    app.TakeMessages();
    // Both lists append to one file. The last line is therefore checked after each run, while the
    // first line stays that of the balance list.
    app.Run("mnuFIExecAppend", {Enter(output)});
    EXPECT_THAT(app.TakeMessages(), IsEmpty());
    EXPECT_THAT(Written().last(), HasText(lastLine));
    EXPECT_TRUE(app.Data().Facilities == before);
    app.Run("mnuFIClose");
  }
  EXPECT_EQ(Written().first(), "THE MARKET TODAY");
}

TEST_F(ReportWriter, TheButtonsAskForParametersAndMakeRowsThatRun) {
  Start("town.p1");
  // The buttons count from 0: number 1 adds T2 and number 6 adds T7.
  app.Click("cmdAddRpt_1", {Enter("&FG1")});
  app.Click("cmdAddRpt_6", {Enter("14"), Enter("-1"), Retry(), Enter(".5")});
  // Cancelled at the second question, so no row is added.
  app.Click("cmdAddRpt_7", {Enter("14"), Cancel()});
  // 11 is refused and asked again, and choosing all chains puts a * in the row.
  app.Click("cmdAddRpt_15", {Enter("11"), Retry(), Enter("10"), UseAllChains()});
  app.Click("cmdAddRpt_11", {Enter("2"), [](QDialog&) {
                               User::Type("txtFacil", "14");
                               User::Type("txtReplace", "17.5");
                               // Typed without its sign and in small letters, the group is kept as
                               // &FG2.
                               User::Type("txtRelate", "fg2");
                               User::Find<QPushButton>("cmdOK").click();
                             }});
  // The what-if dialog serves here too, but its run button adds a row: the facility, the count,
  // then the five values preset from facility 2 and an empty name.
  app.Click("cmdAddRpt_16", {[](QDialog&) {
              User::Type("txtFacility", "2");
              User::Type("txtNumOfTac", "1");
              User::Focus("spWhatIf");
              auto& add = User::Find<QPushButton>("cmdRunReport");
              EXPECT_EQ(add.text(), "Add to FI");
              add.click();
            }});
  // Both inserts go in above T7, the second below the first. Deleting row 1 then removes the T2
  // request that was added first, so T1 leads the list.
  app.SelectCell("spFI", 2, 1);
  app.Click("cmdInsertRpt_0");
  app.Click("cmdInsertRpt_12", {Enter("2"), Enter("3")});
  app.SelectCell("spFI", 1, 1);
  app.Click("cmdDeleteRow");
  EXPECT_THAT(Rows(), ElementsAre("T1", "T13 2 3", "T7 14 0.5", "T16 10 *", "T12 2 14 17.5 &FG2",
                                  "T17 2,1,7224,95,99.01,49,1.24,"));

  app.Run("mnuFIExecNew", {Enter(output)});
  EXPECT_THAT(Written(), Contains(HasText("Tactic     Volume")));
}

// Each value of a tactic is typed by the rule of the facility's field that it stands for: what a row keeps comes back
// through a save and a read of the list, and what a cell refuses says why and changes neither the tactic nor the list.
TEST_F(ReportWriter, EachValueOfATacticIsTypedThroughTheDoorAndASaveAndAReadGiveBackWhatItKept) {
  Start("town.p1");
  // Makes a reply that presets one tactic from facility 2, types into one column, closes the entry
  // and goes on with the given step. The arguments are copied because the reply runs later.
  const auto tactic = [](int col, const QString& typed, const std::function<void()>& then) {
    return [=](QDialog&) {
      User::Type("txtFacility", "2");
      User::Type("txtNumOfTac", "1");
      User::Focus("spWhatIf");
      User::TypeInCell("spWhatIf", 1, col, typed);
      User::Key(Qt::Key_Return);
      then();
    };
  };
  const auto cells = [] { return RowText(Driver::Cells("spWhatIf"), 1); };
  int saved = 0;
  // The tactic's values come in the order of the grid's columns, so counting them gives the
  // column.
  for (int col = 0; const TacticValue& value : TacticValues(app.Data().ModelHdr)) {
    SCOPED_TRACE(value.rule.name.toStdString());
    ++col;
    // The draw's cell shows whole numbers, and so takes only a whole number typed; a fraction that the facility holds
    // stays in it as preset or pasted.
    FieldRule rule = value.rule;
    if (value.member == &Tactic::draw) rule.kind = FieldKind::Whole;
    for (const QString& typed : KeptWhenTyped(rule)) {
      SCOPED_TRACE(typed.toStdString());
      app.Click("cmdAddRpt_16", {tactic(col, typed, [] { User::Find<QPushButton>("cmdRunReport").click(); })});
      EXPECT_THAT(app.TakeMessages(), IsEmpty());
      // A new name for each save, so that no question about replacing a file gets in the way.
      const QString list = app.Path("tactics" + QString::number(++saved) + ".FI");
      app.Run("mnuFISaveAs", {Enter(list)});
      app.Run("mnuFIClose");
      app.Run("mnuRWRetrieve", {Enter(list)});
      ASSERT_THAT(Rows(), testing::Not(IsEmpty()));
      // New requests go to the end of the list, so the last row is the one just added. Its first
      // four characters, T17 and a space, are cut off before the values are read.
      const QString row = Rows().last();
      ASSERT_TRUE(row.startsWith("T17 ")) << row.toStdString();
      const auto read = CheckWhatIfRec(app.Data(), row.sliced(4));
      ASSERT_TRUE(read) << read.error().toStdString();
      EXPECT_EQ(ShortText(read->tactics[1].*value.member), typed) << "through a save and a read of the list";
    }
    for (const QString& typed : RefusedWhenTyped(rule)) {
      SCOPED_TRACE(typed.toStdString());
      const QStringList before = Rows();
      app.Click("cmdAddRpt_16", {[&](QDialog& dialog) {
                  User::Type("txtFacility", "2");
                  User::Type("txtNumOfTac", "1");
                  User::Focus("spWhatIf");
                  // The preset row, to which Escape must return after the refused entry.
                  const QString shown = cells();
                  tactic(col, typed, [&] {
                    EXPECT_FALSE(User::Find<Grid>("spWhatIf").Refusal().isEmpty()) << "A refusal says why";
                    User::Key(Qt::Key_Escape);
                    EXPECT_EQ(cells(), shown);
                    User::Find<QPushButton>("cmdCancel").click();
                  })(dialog);
                }});
      app.TakeMessages();
      EXPECT_EQ(Rows(), before);
    }
  }
}

TEST_F(ReportWriter, FaultyRowsAreNamedBeforeAnyFileIsAskedFor) {
  Start("town.bal", {"B1", "B5 999", "B6 x"});
  // Clears earlier messages, so that only those of the run are compared.
  app.TakeMessages();
  // No reply is prepared: the rows are checked before a file name is asked for. One message names
  // both faulty rows, and the first of them becomes the active row.
  app.Run("mnuFIExecNew");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Row 2 in the FI file - has faulty data - 999 cannot be found\n"
                                              "Row 3 in the FI file requests an invalid sort code - x\n\n"
                                              "Correct Errors and rerun the FI file"));
  EXPECT_EQ(app.Find<Grid>("spFI").Active().row, 2);
}

TEST_F(ReportWriter, ClosuresReachTheGridOnlyWhenTheRunSucceeds) {
  // C closes a store and O opens one. The tiny interval passes the check of the rows and fails
  // only in the run, after the closure has been read.
  Start("town.p1", {"C 2", "O 6", "T7 1 0.00001"});
  const auto closed = [](int row) { return Driver::Cells("spfacil1").Number(row, FacCol::kClosed) != 0; };
  app.Run("mnuFIExecNew", {Enter(output)});
  EXPECT_THAT(app.TakeMessages(), Contains(HasText("Row 3 in the FI file - Distance interval is too small")));
  // The failed run leaves no output file and store 2 still open in the model.
  EXPECT_FALSE(FileExists(output));
  EXPECT_FALSE(app.Data().FacClosed(2));

  // With the faulty row replaced, the same list runs through. The closure then shows in the
  // facility grid, and the closed store's volume is 0.
  app.TypeInCell("spFI", 3, 1, "T5");
  app.Run("mnuFIExecNew", {Enter(output)});
  EXPECT_TRUE(closed(2));
  EXPECT_FALSE(closed(6));
  EXPECT_TRUE(app.Data().IsCalculated());
  EXPECT_EQ(app.Data().FacVolume[2], 0);
}

TEST_F(ReportWriter, AListIsNotLostUnasked) {
  const QString list = app.Path("mine.FI");
  Start("town.bal", {"$Title", "B1"});
  app.Run("mnuRWNew", {Press(QMessageBox::Cancel)});
  app.Run("mnuFQuit", {Press(QMessageBox::Cancel)});
  // Agrees to save but cancels the file name, which must keep the window and the list.
  app.Run("mnuFIClose", {Yes(), Cancel()});
  EXPECT_TRUE(app.IsShown("frmFIBal"));

  // The name is typed without an ending and the file gets .FI.
  app.Run("mnuRWNew", {Yes(), Enter(app.Path("mine"))});
  EXPECT_EQ(ReadFile(list), "$Title\r\nB1\r\n");
  EXPECT_THAT(Rows(), IsEmpty());

  app.Run("mnuRWRetrieve", {Enter(list)});
  app.Click("cmdAddRpt_2");
  // The list came from a file, so it is saved there without a question, and closing afterwards
  // asks nothing either.
  app.Run("mnuFISave");
  app.Run("mnuFIClose");
  EXPECT_EQ(ReadFile(list), "$Title\r\nB1\r\nB3\r\n");
  EXPECT_FALSE(app.IsShown("frmFIBal"));
}

TEST_F(ReportWriter, TheWindowFollowsTheSurveysAndTheMode) {
  Start("town.bal");
  EXPECT_EQ(app.TextOf("Label8"), "B8 -  Correlation Report");
  EXPECT_TRUE(app.Find("cmdAddRpt_7").isEnabled());

  app.Data().CorrelationSets.Clear();
  // The window learns of the emptied table through this call. Only the controls of B8, the
  // correlation, are switched off.
  app.Work().TablesChanged(DataTable::Surveys);
  for (const char* control : {"cmdAddRpt_7", "cmdInsertRpt_7", "Label8"}) EXPECT_FALSE(app.Find(control).isEnabled());
  EXPECT_TRUE(app.Find("cmdAddRpt_0").isEnabled());

  // The mode changes although the question is answered with No. A balance list can then be neither
  // added to nor run.
  app.Click("cmdMode", {No()});
  ASSERT_TRUE(app.Data().InTactics());
  EXPECT_FALSE(app.Find("cmdAddRpt_0").isEnabled());
  EXPECT_FALSE(app.Find<QAction>("mnuFIExecNew").isEnabled());
}

}  // namespace
}  // namespace tarvo
