/*
 * Runs the print and save-grid commands of the main window on the sample model town.bal and judges
 * them by what reaches the PDF or workbook. The replies in braces answer the dialogs that a
 * command opens, so their order has to match the order of the dialogs. Printed pages are read back
 * as text, or as pictures where a page has no text. Each test starts its own Driver.
 */
#include <QScopeGuard>

#include "desktop/platform/spreadsheet/grid.h"
#include "support/desktop/driver.h"
#include "support/desktop/printed.h"
#include "support/engine/tools.h"

namespace tarvo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The first line of each run of pages; "" for a picture.
QStringList Titles(const QStringList& pages) {
  QStringList titles;
  for (const QString& page : pages) {
    // Trimming first keeps blank lines at the top of a page from passing for its title. Only
    // neighbours are merged: pages titled A, A, B, A give A, B, A, and two pictures in a row would
    // give a single "".
    const QString title = page.trimmed().section(u'\n', 0, 0);
    if (titles.isEmpty() || title != titles.last()) titles << title;
  }
  return titles;
}

TEST(PrintCommands, PrintAllInputPrintsEveryFilledGridWhole) {
  Driver app;
  app.Open("town.bal");
  Model model = app.Data();
  // Emptied tables must add no section to the printout. Of the sector groups only number 2 is
  // filled, which is enough for a "Sector Groups" section.
  model.Barriers = {};
  model.CurveOverrides = model.ImageOverrides = model.RadiusOverrides = {};
  model.SisterPairs = {};
  model.FacilityGroups = model.SectorGroups = {};
  model.SectorGroups[2] = "1-4";
  app.Load(model);
  app.ShowPage(Page::Facilities);
  app.Find<Grid>("spfacil1").Select({1, 1, 2, 2});

  app.Run("mnuFPrintAllInput", {PrintToPdf(app.Path("all.pdf"))});
  const QStringList pages = PrintedPages(app.Path("all.pdf"));
  EXPECT_THAT(Titles(pages), ElementsAre("", "Facility Data", "Sector Data", "", "Sector Groups"));
  // The last facility lies outside the block selected above, so finding its name shows that the
  // selection did not limit the printout.
  EXPECT_THAT(pages, Contains(HasText(model.Facilities[model.NumFac()].Name)));
  EXPECT_EQ(app.ShownPage(), Page::HeaderInfo);
}

// The pages printed as pictures are printed whole, as in a window that has room for them: no scroll bar that a small
// window needs shows on the paper.
TEST(PrintCommands, PrintAllInputPrintsThePagesWholeFromASmallWindow) {
  Driver app;
  app.Open("town.bal");
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);  // Then the caret in the page's first field shows in every picture.
  // A failed ASSERT leaves the test early, and the flash time belongs to the whole application, so
  // a guard puts it back.
  const QScopeGuard restore([flashTime] { QApplication::setCursorFlashTime(flashTime); });
  app.Run("mnuFPrintAllInput", {PrintToPdf(app.Path("roomy.pdf"))});
  app.Work().MainWindow().resize(640, 400);
  app.Settle();
  app.Run("mnuFPrintAllInput", {PrintToPdf(app.Path("small.pdf"))});

  const QList<QImage> roomy = PrintedPictures(app.Path("roomy.pdf")), small = PrintedPictures(app.Path("small.pdf"));
  ASSERT_EQ(roomy.size(), 2);
  ASSERT_EQ(small.size(), 2);
  EXPECT_TRUE(roomy[0] == small[0]) << "Header Info";
  EXPECT_TRUE(roomy[1] == small[1]) << "Project Info";
}

TEST(PrintCommands, PrintTakesTheShownPageWhereverTheFocusIs) {
  Driver app;
  app.Open("town.bal");
  const QString pdf = app.Path("out.pdf");
  app.Find<Grid>("spfacil1").Select({1, 1, 2, 2});
  app.Focus("CmbFac");
  app.Run("mnuFPrint", {PrintToPdf(pdf)});
  EXPECT_THAT(Titles(PrintedPages(pdf)), ElementsAre("Correlation Set"));

  app.ShowPage(Page::Facilities);
  app.Run("mnuFPrint", {PrintToPdf(pdf)});
  // The block selected at the start still holds: rows 1 and 2 of columns 1 and 2. The name of
  // facility 2 is inside it, "yrly" is not.
  EXPECT_THAT(PrintedPages(pdf), ElementsAre(AllOf(HasText(app.Data().Facilities[2].Name), Not(HasText("yrly")))));

  app.ShowPage(Page::MarketTotals);
  app.Run("mnuFPrint", {PrintToPdf(pdf, {.copies = 2})});
  EXPECT_EQ(PrintedPages(pdf).size(), 2);
}

TEST(PrintCommands, ASiteAndTheLongestGroupEachFitOnePage) {
  Driver app;
  app.Open("town.bal");
  const QString pdf = app.Path("out.pdf");
  app.ShowPage(Page::SiteEvaluation);
  app.Run("mnuFPrint", {PrintToPdf(pdf)});
  EXPECT_THAT(PrintedPages(pdf), ElementsAre(HasText("Analysis")));
  app.Click("cmdPrintSE", {PrintToPdf(pdf)});
  EXPECT_THAT(PrintedPages(pdf), ElementsAre(HasText("Analysis")));

  // Fifty entries in 199 characters. A text cut short would lose the closing 299.
  app.TypeInCell("spsecgrp", 1, 1, QString("100,").repeated(49) + "299");
  app.Run("mnuFPrint", {PrintToPdf(pdf)});
  EXPECT_THAT(PrintedPages(pdf), ElementsAre(HasText("100,299")));
}

TEST(PrintCommands, OnlyPrintWithoutSortLeavesAnEditUnstored) {
  Driver app;
  app.Open("town.bal");
  const QString pdf = app.Path("out.pdf");
  app.TypeInCell("spfacil1", 1, 2, "Renamed");
  app.Run("mnuPrintNoSort", {PrintToPdf(pdf)});
  EXPECT_THAT(PrintedPages(pdf), Contains(HasText("Renamed")));
  EXPECT_NE(app.Data().Facilities[1].Name, "Renamed");
  // Even a cancelled print stores the edit, so storing comes before the print dialog.
  app.Run("mnuFPrint", {Cancel()});
  EXPECT_EQ(app.Data().Facilities[1].Name, "Renamed");
}

TEST(PrintCommands, SaveGridWritesBesideTheModel) {
  Driver app;
  app.Open("town.bal");
  app.TypeInCell("spfacil1", 1, 2, "Renamed");
  app.Run("mnuFSaveGridXLS");
  // Workbook columns count from 0 and the end row is left out: this reads the heading and first
  // record of the grid's column 2.
  EXPECT_THAT(FromWorkbook(app.Sample("townFA.xls"), "print(s.col_values(1, 0, 2))"),
              ElementsAre("['name', 'Renamed']"));
  app.Focus("spSite");
  app.Run("mnuFSaveGridXLS");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Grid written to file " + app.Sample("townFA.xls"),
                                              " You must click on a grid before selecting Save Grid to XLS File."));
}

}  // namespace
}  // namespace tarvo
