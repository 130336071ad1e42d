/*
 * Tests the lifestyle reports, the reports whose columns the user picks and the dialog for extra
 * sector columns, all on the market of the shared fixture. The reports are read back as text and
 * compared with figures that follow from three sectors, two of segment A1 and one of B2. The
 * picking dialog stays open while Run returns, so the tests can change the grid beneath it before
 * creating the report. The extra columns are followed from the dialog into the grid, the model and
 * the files.
 */
#include <QComboBox>

#include "desktop/grids/keyed_grid.h"
#include "desktop/platform/windows/forms.h"
#include "engine/model/header_file.h"
#include "engine/model/model_file.h"
#include "support/engine/sheet_text.h"
#include "village.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

using LifestyleReports = InVillage;

TEST_F(LifestyleReports, EachComesFromItsMenuItemUnderItsCode) {
  struct Case {
    int item;
    QList<Reply> replies;
    QString code, row;
  };
  // The market has no survey yet, so the third report is refused; the one loaded next has a
  // correlation set.
  app.Run("mnuRptLifestyle_3");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("there is no customer survey data")));

  Market market = Village();
  market.Facilities[1].Closed = true;
  market.CorrelationSets = {{.FacKey = 200, .Entries = {{200, 30, 100}}}};
  app.Load(market);
  for (const Case& c : {
           // Store 1 has been closed above, so its number is refused and the retry names store 2.
           Case{1, {Enter("1"), Retry(), Enter("2")}, "LS2", "A1|15,000|50.00||B2|15,000|50.00"},
           Case{2, {Enter("fg3")}, "LS1", "B2|15,000|50.00|15,000|50.00"},
           Case{3, {Enter("FGX"), Retry(), Enter("*")}, "LS3", "B2|50.00|10.00|40.00|15,000|3,000"},
           Case{4, {}, "LS4", "A1|3,000|10.00|30,000"},
       }) {
    app.Run(Element("mnuRptLifestyle", c.item), c.replies);
    EXPECT_EQ(app.ShownPage(), Page::Report);
    EXPECT_EQ(app.Work().ReportCode(), c.code);
    EXPECT_THAT(SheetText(app.Report()), HasText(c.row));
  }
  EXPECT_THAT(app.TakeMessages(),
              testing::IsSupersetOf({" The facility must be open", "FGX is not a valid facility designation"}));

  app.Data().ModelHdr.LifestyleMode = LifestyleCoding::LettersOff;
  for (const int item : OneTo(5)) app.Run(Element("mnuRptLifestyle", item));
  // Each of the five items must refuse on its own, hence one message for each run.
  EXPECT_EQ(app.TakeMessages().filter("Lifestyle is turned off").size(), 5);
}

TEST_F(LifestyleReports, AMarketThatNoStoreReachesStillGivesFiniteReports) {
  Market market = Village();
  for (Facility& facility : market.Facilities) facility.TotalArea = 0;
  market.Sectors[2].CurPop = market.Sectors[2].BasePop = 0;
  market.Sectors[1].PCE = 20;
  // One set has entries that count nothing and the other has no entries, so sums used as divisors
  // can be zero in both ways.
  market.CorrelationSets = {{.FacKey = 100, .Entries = {{100, 0, 0}, {300, 0, 0}}}, {.FacKey = 200}};
  app.Load(market);
  for (const int item : OneTo(4)) {
    // The first report asks for one store, the next two for a designation, and the fourth asks
    // nothing.
    app.Run(Element("mnuRptLifestyle", item), item < 4 ? QList{Enter(item == 1 ? "1" : "*")} : QList<Reply>());
    EXPECT_NE(FindRow(app.Report(), "Lifestyle"), 0) << item;
    EXPECT_TRUE(AllFinite(app.Report())) << item;
  }
}

class UserReports : public InVillage {
 protected:
  // The lists begin with grid column 2, so grid column 9 is entry 7 in the list.
  static void Choose(int column, int gridColumn) { User::Choose(Element("cmbCol", column), gridColumn - 2); }
  void SortDescending() { app.Work().Grids().Sectors().SortRows(1, Qt::DescendingOrder, 1, 3); }
};

TEST_F(UserReports, BySectorCopiesTheGridInItsOrderUpToTheFirstEmptyChoice) {
  SortDescending();
  app.Run("mnuRptSecCreate");
  app.Click("cmdCreateReport");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(" The column heads must be chosen to create the report"));
  EXPECT_FALSE(User::IsShown("frmSecRpt"));

  app.Run("mnuRptSecCreate");
  // Column 4 is left empty, so the report ends after column 3 and the choice for column 5 is not
  // used.
  Choose(2, 9), Choose(3, 34), Choose(5, 3);
  app.Click("cmdCreateReport");
  EXPECT_EQ(SheetText(app.Report()),
            "Sector|demand|Lifestyle Segment\n\n3.00|20,000|A1\n2.00|30,000|B2\n1.00|10,000|A1");
  EXPECT_EQ(app.Work().ReportCode(), "S4");
  EXPECT_FALSE(User::IsShown("frmSecRpt"));
}

TEST_F(UserReports, ByLifestyleKeepsItsKindAndFollowsTheSectorsWhateverHappensUnderTheDialog) {
  Market market = Village();
  market.ModelHdr.NumExtraCols = 1;
  market.ExtraColumnNames[1] = "doctors";
  market.Sectors[1].ExtraValues[1] = 3, market.Sectors[2].ExtraValues[1] = 8;
  // The order by key now differs from the order in the market. Without this, the check of the
  // first row could not tell the two apart.
  std::swap(market.Sectors[1].Key, market.Sectors[2].Key);
  app.Load(market);
  SortDescending();
  app.Run("mnuRptLifestyle_5");
  // Opening the dialog has put the grid back into ascending order of the keys; it was sorted
  // downwards just before.
  EXPECT_EQ(app.Cells("spsector1").Shown(1, 1), "1.00");

  Choose(2, 30);
  // A grid column without numbers cannot be aggregated, so the choice is taken back and the list
  // shows none.
  EXPECT_EQ(User::Find<QComboBox>("cmbCol_2").currentIndex(), -1);
  Choose(2, 31), Choose(3, 8), Choose(4, 35), Choose(5, 35), Choose(5, 3);
  app.Click("Opt1_11");  // Column 5: average.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("non-numeric item"), HasText("Unable to aggregate")));

  // Another report is produced while the dialog is open. The dialog must still create its own
  // kind, LS5, afterwards.
  app.Run("mnuRptLifestyle_4");
  // PCS is weighted by people: (1,000 x 10 + 2,000 x 16) / 3,000 = 14.00. In the same way the
  // doctors of A1 are 3 x 1,000 / 3,000 = 1.00. The census uses the plain average instead: (1,000
  // + 2,000) / 2 = 1,500.
  User::TypeInCell("spsector1", 3, 8, "16");  // Of the 2,000 people in A1.
  User::Key(Qt::Key_Return);
  // Turns the rows over once more, so that the values must be found by sector and not by the row
  // they had when the dialog opened.
  SortDescending();
  User::Type("txtTitle", " Care ");
  app.Click("cmdCreateReport");
  EXPECT_EQ(SheetText(app.Report()).trimmed(),
            "||Care\n\nLifestyle|longitude|PCS|doctors|census\n\nA1|2.00|14.00|1.00|1,500\nB2|1.00|10.00|8.00|3,000");
  EXPECT_EQ(app.Work().ReportCode(), "LS5");
}

class ExtraColumnsDialog : public InVillage {
 protected:
  QStringList Save(const QString& count, const QStringList& names, const QString& button = "cmdSaveCurrentOnly") {
    app.Run("mnuFXtraSecxCol");
    User::Type("txtXColCnt", count);
    // All the names are written, blank where none is given, so nothing remains from what the
    // dialog showed on opening.
    for (const int column : OneTo(kExtraColumns)) User::Type(Element("txtColName", column), names.value(column - 1));
    app.Click(button);
    return app.TakeMessages();
  }

  static QStringList ShownHeadings() {
    QStringList headings;
    for (const int extra : OneTo(kExtraColumns)) {
      // The extra columns follow grid column 34, so the first one is 35. Hidden ones are not in
      // use and are left out.
      if (const Column& column = Driver::Cells("spsector1").ColumnAt(34 + extra); !column.hidden)
        headings << column.heading;
    }
    return headings;
  }

  NoFeedback silent;
};

TEST_F(ExtraColumnsDialog, ColumnsInUseKeepTheirValuesThroughAnotherApplyAndASave) {
  // A value left in a column that is not in use yet. It must not come to light when the second
  // column is added, so the saved values hold 12.5 and otherwise zeros.
  app.Data().Sectors[2].ExtraValues[2] = 99;
  Save("1", {"beds"});
  User::TypeInCell("spsector1", 2, 35, "12.5");
  EXPECT_THAT(Save("2", {" clinic beds ", "doctors", "", "later"}),
              ElementsAre("Warning - Column  4 name will not be used as the number of extra columns is set to 2"));
  EXPECT_THAT(ShownHeadings(), ElementsAre("clinic beds", "doctors"));

  app.Run("mnuFSaveAs", {Enter(app.Path("village.bal"))});
  const Model saved = ReadData(app.Path("village.bal"), silent).value();
  EXPECT_EQ(saved.ModelHdr.NumExtraCols, 2);
  // The fourth name is beyond the count of 2 and is warned about, but it is kept in the file.
  EXPECT_EQ(saved.ExtraColumnNames[4], "later");
  EXPECT_EQ(saved.Sectors[2].ExtraValues, SectorExtraValues{{12.5f}});
}

TEST_F(ExtraColumnsDialog, ARefusalStoresNothingAndLeavesItOpen) {
  // The last count does not fit into 32 bits and must still be refused by its range.
  for (const char* count : {"0", "11", "99999999999"}) {
    EXPECT_THAT(Save(count, {}), ElementsAre("The number of extra sector columns must be between 1 and 10"));
  }
  EXPECT_THAT(Save("x", {}), ElementsAre(HasText("must be a number between 0 and 10")));
  // The second name is beyond the count of 1, and the third has 13 characters, one more than fits.
  EXPECT_THAT(Save("1", {"a", "b", "thirteen char"}), ElementsAre(HasText("Column  2"), HasText("column 3 has more")));

  // The folder does not exist, so writing the header file fails. Saving to both must then leave
  // the model and the settings in memory as they were.
  app.Work().System().SysFilePath = app.Path("gone/Tarvo.sys");
  EXPECT_THAT(Save("1", {"a"}, "cmdSaveBoth"), ElementsAre(HasText(" was generated by ")));
  EXPECT_TRUE(User::IsShown("frmXtraSecCol"));
  EXPECT_THAT(ShownHeadings(), ElementsAre());
  EXPECT_EQ(app.Work().System().SysHeader.NumExtraCols, 0);
}

// What the model cannot keep as typed is refused, not rounded or changed on saving.
TEST_F(ExtraColumnsDialog, ACountOrANameThatCannotBeKeptAsTypedIsRefused) {
  // Rounding would turn both fractions into a count of 2, which is within the range. The names
  // hold Greek letters.
  const std::pair<QString, QStringList> refused[] = {
      {"2.5", {}}, {"1.5", {}}, {"2", {"beds", "\u03a9mega"}}, {"1", {"\u03a3"}}};
  for (const auto& [count, names] : refused) {
    SCOPED_TRACE(count.toStdString());
    const QStringList messages = Save(count, names);
    // Stops here if there is no message, since the next check reads the first one.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], names.isEmpty() ? HasText("The number of extra sector columns: ")
                                             : HasText(": The text holds a character that the files cannot keep"));
    EXPECT_TRUE(User::IsShown("frmXtraSecCol"));
    EXPECT_EQ(app.Data().ModelHdr.NumExtraCols, 0);
    EXPECT_THAT(ShownHeadings(), ElementsAre());
    app.Click("cmdCancel");
  }
}

TEST_F(ExtraColumnsDialog, TheHeaderFilesColumnsAreOfferedToAModelWithoutAny) {
  const QString path = app.Work().System().SysFilePath;
  // Takes away an existing header file, so that what is read back can only come from this save.
  QFile::remove(path);
  Save("2", {"beds", "doctors"}, "cmdSaveTarvoOnly");
  // Saving to the header file alone leaves the open model and its grid without extra columns.
  EXPECT_THAT(ShownHeadings(), ElementsAre());
  const Installation reread = ReadInstallation(path, silent);
  EXPECT_EQ(reread.SysHeader.NumExtraCols, 2);
  EXPECT_EQ(reread.SysSettings.XColNames[2], "doctors");

  // The model has no extra columns, so the dialog first asks about those of the header file. No
  // leaves the fields blank, while Yes fills them in for saving to the model.
  app.Run("mnuFXtraSecxCol", {No()});
  EXPECT_EQ(User::TextOf("txtColName_1"), "");
  app.Click("cmdCancel");
  app.Run("mnuFXtraSecxCol", {Yes()});
  app.Click("cmdSaveCurrentOnly");
  EXPECT_THAT(ShownHeadings(), ElementsAre("beds", "doctors"));
}

TEST(ExtraColumnsWithoutAModel, CanOnlyBeSavedAndThenHeadTheEmptyGrid) {
  Driver app(BindLifestyle);
  EXPECT_FALSE(User::Find<QAction>("mnuLifestyle").isEnabled());
  app.Run("mnuFXtraSecxCol");
  // Both buttons would write to a model, and none is loaded.
  EXPECT_FALSE(User::Find("cmdSaveCurrentOnly").isEnabled() || User::Find("cmdSaveBoth").isEnabled());
  User::Type("txtXColCnt", "1");
  User::Type("txtColName_1", "beds");
  app.Click("cmdSaveTarvoOnly");
  // With no model open, the grid takes its headings from the columns just saved to the header
  // file.
  EXPECT_EQ(app.Cells("spsector1").ColumnAt(35).heading, "beds");
  EXPECT_FALSE(app.Cells("spsector1").ColumnAt(35).hidden);
}

}  // namespace
}  // namespace tarvo
