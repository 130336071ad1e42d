/*
 * Drives the customer survey page and the site evaluation page, with the windows that add or
 * import their records. Text goes into fields and cells, and a button, a menu command or Store
 * then takes it into the model or refuses it with a message. The tests check both sides: the
 * message and the place where the user is left, and the record that was or was not changed. Many
 * leave a cell open on purpose, since the command that follows has to take that entry along.
 */
#include <QClipboard>

#include "desktop/grids/grid_fixture.h"
#include "engine/base/files.h"
#include "engine/model/model_file.h"
#include "support/desktop/printed.h"

namespace tarvo {
namespace {

using SurveyPageTest = GridTest;
using SitePageTest = GridTest;

TEST_F(SurveyPageTest, AddsFillsAndDeletesASurvey) {
  // Room for one survey, so the second request further down meets the limit.
  market.ModelHdr.MaxCorr = 1;
  Start();
  app.Click("cmdNewCorr");
  // Each entry breaks one rule while the other field is valid or comes later in the checks. The
  // last one, 2.004, has more decimals than a key in hundredths can hold.
  const std::tuple<QString, QString, QString> refused[] = {{"-2", "2", "must provide"},
                                                           {"9", "2", "9 is not a facility in this model"},
                                                           {"2", "-1", "must provide"},
                                                           {"2", "501", "maximum number of sectors is 500"},
                                                           {"2", "2.5", "Number of Sectors: Enter a whole number"},
                                                           {"2.004", "2", "Facility ID: Enter a number from 0 to"}};
  const auto enter = [this](const QString& facility, const QString& sectors) {
    app.Type("txtFacID", facility);
    app.Type("txtNumSec", sectors);
    app.Key(Qt::Key_Return);
  };
  // The window is opened once, before the loop, so each refusal has to leave it open for the next
  // entry.
  for (const auto& [facility, sectors, message] : refused) {
    enter(facility, sectors);
    EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText(message)));
  }
  enter("2", "2");
  EXPECT_FALSE(app.IsShown("FrmNewCorr"));

  // Sector 7 does not exist and is refused, but the 10 dots beside it are taken and count in the
  // sums below.
  PutRow("spcorr", 1, {"7", "10"});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("7 is not a valid sector id"));
  Put("spcorr", 1, 1, "1");
  Put("spcorr", 2, 2, "30");
  app.Type("txtNotInc", "2000");
  app.Click("cmdCalcDotValue");
  // Facility 2 draws 10,000. Less the 2,000 not included, that leaves 8,000 for 10 + 30 dots, or
  // 200 for each dot.
  EXPECT_EQ(ColumnText("spcorr", 3), "200 200");
  app.TypeInCell("spcorr", 1, 3, "1000");
  // Adjusting keeps the proportions. The dots now add up to 10 * 1000 + 30 * 200 = 16,000 against
  // a target of 8,000, so each value is halved: 500 and 100.
  app.Click("cmdAdjustDotValue");
  EXPECT_EQ(ColumnText("spcorr", 3), "500 100");

  app.Click("cmdNewCorr");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("number of correlation sets is already at the maximum")));
  EXPECT_EQ(app.ShownPage(), Page::HeaderInfo);
  app.Click("cmdDelCorr", {Yes()});
  EXPECT_TRUE(Data().CorrelationSets.empty());
  EXPECT_EQ(app.Cells("spcorr").Rows(), 0);
}

TEST_F(SurveyPageTest, AFieldThatHoldsNoNumberGetsItsOwnMessageOnceHoweverOkIsReached) {
  Start();
  app.Click("cmdNewCorr");
  const std::function<void()> ways[] = {
      [this] { app.Click("cmdOK"); },
      [this] {
        // Press and release may both come before the focus change is dealt with.
        auto& ok = User::Find<QPushButton>("cmdOK");
        // No events are handled between these two calls, so the click arrives while the field's
        // loss of focus is still pending. Settle then deals with both, and one message must come
        // of it.
        ok.setFocus(Qt::MouseFocusReason);
        ok.click();
        app.Settle();
      },
      [this] { app.Key(Qt::Key_Return); },
  };
  for (const auto& [field, other, message] :
       {std::tuple{"txtFacID", "txtNumSec", " Please enter a valid id"},
        {"txtNumSec", "txtFacID", " Please enter the number of sectors with customer survey info (1-500)"}}) {
    for (int way = 0; const auto& pressOk : ways) {
      SCOPED_TRACE((QString(field) + " way " + QString::number(++way)).toStdString());
      // The other field is filled first, so that the focus ends in the faulty one and it alone can
      // give a message.
      app.Type(other, "2");
      app.Type(field, "abc");
      pressOk();
      EXPECT_THAT(app.TakeMessages(), ElementsAre(message));
      EXPECT_TRUE(app.IsShown("FrmNewCorr"));
    }
  }
  EXPECT_TRUE(Data().CorrelationSets.empty());
}

TEST_F(SurveyPageTest, EditsGoIntoTheSurveyThatWasShown) {
  // Each survey's one entry names the sector with the same number as its facility, so the row on
  // screen tells which survey is shown.
  for (const MapKey key : {100, 200, 300}) market.CorrelationSets.Append({.FacKey = key, .Entries = {{key, 1, 1}}});
  Start();
  app.Type("txtNotInc", "lots");
  EXPECT_FALSE(Store());
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Volume not included must be a number"));
  app.Type("txtNotInc", "40");
  app.TypeInCell("spcorr", 1, 2, "9");
  // Choosing another survey stores the open cell first. The 9 dots and the volume of 40 must land
  // in facility 1's survey, which was on screen, and not in the one being chosen.
  app.Choose("CmbFac", 1);
  EXPECT_TRUE(Data().CorrelationSets[1] == (CorrelationSet{100, 3, 40, {{100, 9, 1}}}));
  app.Click("cmdDelCorr", {Yes()});
  // The delete takes the survey now shown, facility 2's, and facility 3's comes up in its place.
  EXPECT_EQ(RowText(app.Cells("spcorr"), 1), "3.00|1|1.00");
}

// A dot value is kept to the hundredth that its cell shows: more decimals are refused, not cut when stored.
TEST_F(SurveyPageTest, ADotValueOfMoreDecimalsThanItsCellShowsIsRefused) {
  market.CorrelationSets.Append({.FacKey = 100, .Entries = {{100, 1, 1}}});
  Start();
  app.TypeInCell("spcorr", 1, 3, "1.234");
  app.Key(Qt::Key_Return);
  EXPECT_THAT(View("spcorr").Refusal(), HasText("with at most 2 decimals."));
  // Escape gives up the refused entry, so that the cell can be typed into again.
  app.Key(Qt::Key_Escape);
  app.TypeInCell("spcorr", 1, 3, "1.25");
  app.Key(Qt::Key_Return);
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().CorrelationSets[1].Entries[1].DotValue, 1.25f);
}

// Facility 2 draws 10,000 (100% of 10,000): a volume not included above it would make each dot value negative, which
// the dot value does not keep. Neither command changes one, and each says why.
TEST_F(SurveyPageTest, DotValuesThatTheFieldCannotKeepAreRefusedWithTheirCause) {
  market.CorrelationSets.Append({.FacKey = 200, .Entries = {{100, 10, 1.5f}, {100, 30, 2}}});
  Start();
  app.Type("txtNotInc", "12000");
  // Both commands go below zero: the dot value would be (10,000 - 12,000) / 40 = -50, and
  // adjusting would multiply 1.5 and 2 by a negative factor.
  for (const char* command : {"cmdCalcDotValue", "cmdAdjustDotValue"}) {
    app.Click(command);
    EXPECT_THAT(
        app.TakeMessages(),
        ElementsAre(testing::AllOf(HasText("Row 1, dot value: The resulting number is -"),
                                   HasText("values were refused in all, and no dot value changed."),
                                   HasText("The volume not included, 12000, is above facility 2's volume times its "
                                           "draw, 10000."))))
        << command;
    EXPECT_EQ(ColumnText("spcorr", 3), "1.5 2");
  }
  // The volume itself is a valid entry and is stored. What was refused is the change to the dot
  // values, which keep 1.5 and 2.
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().CorrelationSets[1].VolNotIncluded, 12000);
  EXPECT_EQ(std::pair(Data().CorrelationSets[1].Entries[1].DotValue, Data().CorrelationSets[1].Entries[2].DotValue),
            std::pair(1.5f, 2.0f));
  // (10,000 - 2,000) / 40 dots.
  app.Type("txtNotInc", "2000");
  app.Click("cmdCalcDotValue");
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_EQ(ColumnText("spcorr", 3), "200 200");
}

TEST_F(SurveyPageTest, ImportsAFileWholeOrNotAtAll) {
  Start();
  // Each line is a sector and its dot count. The first line of bad.txt is good, so the import has
  // to drop what it has already read when the second line fails.
  WriteLines(app.Path("bad.txt"), {"1,5", "two,6"});
  WriteLines(app.Path("good.txt"), {"1,5", "9,1", "4,7"});
  app.Run("mnuFImpCor");
  app.Click("cmdImpCor");
  // No facility has been typed yet. The window stays open after this and after the bad file, so
  // the facility number 3 typed next still serves for the last import.
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Invalid facility ID"));
  app.Type("txtID", "3");
  app.Type("txtFile", app.Path("bad.txt"));
  app.Click("cmdImpCor");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText(" FrmImpCor cmdImpCor - Error # ")));
  EXPECT_TRUE(Data().CorrelationSets.empty());

  app.Click("cmdFindFile", {Enter(app.Path("good.txt"))});
  app.Click("cmdImpCor", {Yes()});
  // Sector 9 is not among the four of the market. Going on leaves out that line alone, and sectors
  // 1 and 4 are imported.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(" Line 2 has invalid sector 9  Do you wish to continue?",
                                              "2 sectors were imported for facility 3"));
  EXPECT_EQ(ColumnText("spcorr", 2), "5 7");
  EXPECT_FALSE(app.IsShown("frmImpCor"));
}

// The dot counts that cannot be taken as given are listed before the set is made: No makes none, and the window stays.
TEST_F(SurveyPageTest, DotCountsThatCannotBeKeptAsGivenAreShownBeforeTheImport) {
  Start();
  WriteLines(app.Path("odd.txt"), {"1,-5", "2,2.5", "4,7"});
  app.Run("mnuFImpCor");
  app.Type("txtID", "3");
  app.Type("txtFile", app.Path("odd.txt"));
  app.Click("cmdImpCor", {No()});
  // Both lines come in a single message with one question. A count of 2.5 goes to 2 and not to 3.
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(testing::AllOf(HasText("Line 1, dot count: -5 is refused, and sector 1 left out."),
                                         HasText("Line 2, dot count: 2.5 would be rounded to 2"))));
  EXPECT_TRUE(Data().CorrelationSets.empty());
  EXPECT_TRUE(app.IsShown("frmImpCor"));

  app.Click("cmdImpCor", {Yes()});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(HasText("Do you wish to go on?"), "2 sectors were imported for facility 3"));
  // Sector 1 is left out with its count of -5, so the rows are sector 2 with 2 dots and sector 4
  // with 7.
  EXPECT_EQ(ColumnText("spcorr", 2), "2 7");
}

TEST_F(SitePageTest, ANewSiteStartsBlankAndTheOldOneKeepsItsEdits) {
  market.ModelHdr.MaxSites = 2;
  market.SiteEvaluations.Append({.SiteId = "North", .TrafficYear = "2007", .Analysis = "Busy\r\ncorner"});
  Start();
  // The cell is still open when the add button is clicked, so the text has to be stored in North
  // before the page turns to the new site.
  app.TypeInCell("spSite", 3, 2, "Main and 5th");
  app.Click("cmdAddSite");
  app.Type("txtSite", "South");
  app.Click("cmdOK");
  // The year is missing. The window keeps the site name, so adding the year is enough for the next
  // try.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("must provide a site ID and the traffic count year")));
  app.Type("txtYear", "2009");
  app.Click("cmdOK");
  EXPECT_EQ(Shown("spSite", 4, 2), "Site South");
  EXPECT_EQ(Shown("spSite", 15, 1), "Traffic Counts ADT 2009");
  // Row 23 holds the analysis. It must be blank for South, while North's text keeps its line break
  // exactly as it was.
  EXPECT_EQ(Shown("spSite", 23, 2), "");
  EXPECT_EQ(Data().SiteEvaluations[1].Items[1], "Main and 5th");
  EXPECT_EQ(Data().SiteEvaluations[1].Analysis, "Busy\r\ncorner");

  app.Click("cmdAddSite");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("number of site evaluations is already at the maximum")));
  // Deletes South, the site on screen, and North returns with the edit made before South was
  // added.
  app.Click("cmdDelSite", {Yes()});
  EXPECT_EQ(Shown("spSite", 3, 2), "Main and 5th");
  EXPECT_EQ(Data().SiteEvaluations.size(), 1);
}

TEST_F(SitePageTest, ANewSiteThatTheFileCannotKeepIsRefused) {
  market.ModelHdr.MaxSites = 2;
  Start();
  app.Click("cmdAddSite");
  // Omega is a letter that the model file's text cannot hold. It is refused at OK, before a record
  // is made, and the window stays open for a correction.
  app.Type("txtSite", "\u03a9mega");
  app.Type("txtYear", "2009");
  app.Click("cmdOK");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Site: ")));
  EXPECT_TRUE(app.IsShown("FrmNewSite"));
  EXPECT_TRUE(Data().SiteEvaluations.empty());
}

TEST_F(SitePageTest, APastedIdOrYearIsTakenWholeOrRefused) {
  market.ModelHdr.MaxSites = 2;
  market.SiteEvaluations.Append({.SiteId = "North", .TrafficYear = "2007"});
  Start();
  // Selects the whole text of the field before pasting, so a refused paste must also leave the
  // selected text in place.
  const auto paste = [this](const QString& field, const QString& text) {
    QApplication::clipboard()->setText(text);
    app.Focus(field);
    app.Key(Qt::Key_A, Qt::ControlModifier);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    return app.TextOf(field);
  };
  // The text is not cut to the four characters that fit: 20123 leaves 2007 standing and does not
  // become 2012. Spaces and line ends around a text are dropped before it is measured, so "
  // 2012\n" fits.
  EXPECT_EQ(paste("txtTrafYear", "20123"), "2007");
  EXPECT_EQ(paste("txtTrafYear", " 2012\n"), "2012");
  app.Click("cmdAddSite");
  EXPECT_EQ(paste("txtSite", "Northwest"), "");
  EXPECT_EQ(paste("txtYear", "2009 "), "2009");
  // The two refused pastes give one message each, in order, and the two accepted ones give none.
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("Traffic Cnt Year: The text is too long: it has 5 characters, and may have at most 4.",
                          "Site ID: The text is too long: it has 9 characters, and may have at most 8."));
}

// The year beside the grid is kept only as the file can hold it; a refused one leaves the year in force.
TEST_F(SitePageTest, ATypedTrafficYearThatTheFileCannotKeepIsRefused) {
  market.SiteEvaluations.Append({.SiteId = "North", .TrafficYear = "2007"});
  Start();
  struct Case {
    QString typed, kept;
    bool refused;
  };
  for (const auto& [typed, kept, refused] :
       {Case{"20\u03a9", "2007", true}, Case{"\u03a3009", "2007", true}, Case{"2009", "2009", false}}) {
    SCOPED_TRACE(typed.toStdString());
    app.Type("txtTrafYear", typed);
    EXPECT_EQ(Store(), !refused);
    EXPECT_EQ(Data().SiteEvaluations[1].TrafficYear, kept);
    if (refused) {
      EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Traffic Cnt Year: The text holds a character")));
      // The focus goes back to the field, where the user can correct the entry.
      EXPECT_TRUE(User::Find<QLineEdit>("txtTrafYear").hasFocus());
    }
    // Runs in each round: a refusal leaves nothing beyond the message taken above, and an accepted
    // year leaves no message at all.
    EXPECT_THAT(app.TakeMessages(), IsEmpty());
  }
}

// A cell of several lines copied from elsewhere, whatever breaks its lines, is saved with the file's one break per
// line.
TEST_F(SitePageTest, AnAnalysisPastedWithAnyLineBreaksIsSavedAndReadBackAsItsLines) {
  market.SiteEvaluations.Append({.SiteId = "North", .TrafficYear = "2008"});
  Start();
  for (int saved = 0; const QString lineBreak : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(lineBreak.toLatin1().toHex().toStdString());
    // The quotes make the inner break part of one cell, and the break after them ends the copied
    // row. Without the quotes, the text would be two rows.
    QApplication::clipboard()->setText("\"Busy" + lineBreak + "corner\"\r\n");
    app.SelectCell("spSite", 23, 2);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(View("spSite").Refusal(), "");
    // The grid holds a single line feed whichever break was pasted. The file gets a carriage
    // return and line feed, as the read below shows.
    EXPECT_EQ(Driver::Cells("spSite").Text(23, 2), "Busy\ncorner");
    EXPECT_TRUE(Store());
    // Each round saves under its own name, site1 to site3, so Save As has no existing file to ask
    // about.
    const QString path = app.Path(QString("site%1.bal").arg(++saved));
    app.Run("mnuFSaveAs", {Enter(path)});
    NoFeedback silent;
    EXPECT_EQ(ReadData(path, silent).value().SiteEvaluations[1].Analysis, "Busy\r\ncorner");
  }
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

TEST_F(SitePageTest, PrintsOnOnePageWithWhatIsBeingTyped) {
  market.SiteEvaluations.Append({.SiteId = "North", .TrafficYear = "2008"});
  Start();
  app.TypeInCell("spSite", 23, 2, "Busy corner");
  // Printing takes the open cell along. The single element in the list below also checks that the
  // document has one page.
  app.Click("cmdPrintSE", {PrintToPdf(app.Path("site.pdf"))});
  EXPECT_THAT(PrintedPages(app.Path("site.pdf")),
              ElementsAre(testing::AllOf(HasText("Site North"), HasText("Busy corner"))));
}

TEST_F(SitePageTest, TheOpenDialogCannotOverfillTheTable) {
  Start();
  app.Click("cmdAddSite");
  app.Type("txtSite", "South");
  app.Type("txtYear", "2009");
  // The limit is lowered while the window is open, so the check made on opening it no longer holds
  // and OK has to check again before it adds the record.
  Data().ModelHdr.MaxSites = 0;
  app.Click("cmdOK");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("when the maximum is 0")));
  EXPECT_TRUE(Data().SiteEvaluations.empty());
}

}  // namespace
}  // namespace tarvo
