/*
 * Prints sheets and pictures to a PDF through the printer dialog, then reads the pages back as
 * text and sizes. A reply is queued with Expect before PrintJob::Ask opens the dialog, because the
 * dialog is answered while Ask runs; Print follows only when Ask returns true. The tests cover how
 * cells are shared out over pages, what the dialog's choices change, failure to write, and the
 * dialog's own place on the screen.
 */
#include "desktop/platform/pictures/printing.h"

#include <QPushButton>
#include <QTemporaryDir>

#include "desktop/platform/windows/window_placement.h"
#include "engine/base/failure.h"
#include "support/desktop/printed.h"
#include "support/desktop/screen_fit.h"

namespace tarvo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

// Every cell says where it is: "B7".
Sheet Addresses(int rows, int columns) {
  Sheet sheet(rows, columns);
  for (const int row : OneTo(rows)) {
    for (const int col : OneTo(columns)) sheet.Set(row, col, ColumnLetters(col) + ShortText(row));
  }
  return sheet;
}

class Printing : public testing::Test, public User {
 protected:
  // The job lives in the if statement, so it is destroyed before the file is read back. All calls
  // in a test print to the same path_, so IsLandscape must be asked about one print before the
  // next is made.
  QStringList Printed(const Sheet& sheet, const PageSetup& setup, std::optional<Block> selection = {},
                      const PrintChoices& choices = {}) {
    Expect({PrintToPdf(path_, choices)});
    if (PrintJob job; job.Ask(selection)) job.Print(sheet, setup);
    return PrintedPages(path_);
  }
  bool IsLandscape(int page) const {
    return PrintedPageSize(path_, page).width() > PrintedPageSize(path_, page).height();
  }

  // Declared before path_, whose initializer uses it.
  QTemporaryDir folder_;
  QString path_ = folder_.filePath("out.pdf");
};

TEST_F(Printing, EveryCellPrintsOnceAndTheFrozenOnesOnEveryPage) {
  Sheet sheet = Addresses(100, 40);
  sheet.look.frozenRows = sheet.look.frozenColumns = 1;
  sheet.ColumnAt(3).hidden = true;
  const QStringList pages = Printed(sheet, {.header = "Sector Data", .footer = "/r/p/town.bal", .headings = false});
  ASSERT_GT(pages.size(), 4);
  EXPECT_TRUE(IsLandscape(1));
  // The blank after A1 keeps A10 or A100 from passing for the frozen cell.
  EXPECT_THAT(pages, Each(AllOf(HasText("Sector Data"), HasText("/r/p/town.bal"), HasText("A1 "))));
  EXPECT_TRUE(pages.last().trimmed().endsWith(u' ' + ShortText(pages.size())));
  // Whole words are counted, so that B1 is not found inside B10. Row 1 and column 1 are left out
  // below because they are frozen and come again on later pages; column 3 is hidden and must not
  // appear at all.
  const QStringList words = pages.join(u' ').simplified().split(u' ');
  for (int row = 2; row <= 100; ++row) {
    for (int col = 2; col <= 40; ++col)
      ASSERT_EQ(words.count(sheet.Text(row, col)), col == 3 ? 0 : 1) << row << ' ' << col;
  }
}

TEST_F(Printing, WhatIsKeptTogetherStartsANewPageAndIsCutOnlyWhenNoPageHoldsIt) {
  const PageSetup setup{.orientation = Orientation::Portrait, .headings = false};
  Sheet tall = Addresses(90, 1);
  // Rows 11 to 90 are too many for one page: they start a fresh page after A10 and are then cut,
  // which makes three pages.
  tall.KeepTogether(11, 90);
  EXPECT_THAT(Printed(tall, setup),
              ElementsAre(AllOf(HasText("A10"), Not(HasText("A11"))), HasText("A11"), HasText("A90")));

  Sheet wide = Addresses(1, 22);
  // Columns 3 to 21 each hold on to the next, so C to V form one run that has to leave the first
  // page to A and B.
  for (int col = 3; col < 22; ++col) wide.ColumnAt(col).keptWithNext = true;
  EXPECT_THAT(Printed(wide, setup).first(), AllOf(HasText("B1"), Not(HasText("C1"))));
}

TEST_F(Printing, TheDialogDecidesOnSelectionAndCopies) {
  Sheet sheet = Addresses(5, 3);
  // The 495 blank rows added here must bring no pages: printing all still gives a single page,
  // ending at C5.
  sheet.SetRows(500);
  sheet.ColumnAt(2).heading = "curve";
  const auto block = AllOf(HasText("curve"), HasText("B2"), HasText("C3"), Not(HasText("A2")), Not(HasText("B4")));
  // The block covers rows 2 to 3 of columns 2 to 3. Two copies come out as the same page twice,
  // with the column heading above the block though row 1 is not in it.
  EXPECT_THAT(Printed(sheet, {}, Block{2, 2, 3, 3}, {.copies = 2}), ElementsAre(block, block));
  EXPECT_THAT(Printed(sheet, {}, Block{2, 2, 3, 3}, {.all = true}), ElementsAre(AllOf(HasText("A1"), HasText("C5"))));
  EXPECT_FALSE(IsLandscape(1));

  Expect({Cancel()});
  EXPECT_FALSE(PrintJob().Ask());
}

TEST_F(Printing, ASheetALittleTooWideIsReducedToOnePage) {
  // N is the 14th column, so N3 is the last cell; a second page would fail the match.
  EXPECT_THAT(Printed(Addresses(3, 14), {.orientation = Orientation::Portrait}), ElementsAre(HasText("N3")));
}

TEST_F(Printing, APictureTurnsThePageToSuitItself) {
  Expect({PrintToPdf(path_)});
  if (PrintJob job; job.Ask()) {
    // Each picture takes a page of its own: the wide one turns its page, the square one does not.
    for (const QSize size : {QSize(200, 100), QSize(100, 100)}) {
      QPixmap picture(size);
      picture.fill(Qt::black);
      job.PrintPictureToFitPage(picture);
    }
  }
  EXPECT_TRUE(IsLandscape(1));
  EXPECT_FALSE(IsLandscape(2));
}

TEST_F(Printing, AFileThatCannotBeWrittenIsAFailure) {
  // The folder "missing" is never made. The dialog still accepts the path, and the failure comes
  // from Print.
  Expect({PrintToPdf(folder_.filePath("missing/out.pdf"))});
  PrintJob job;
  ASSERT_TRUE(job.Ask());
  EXPECT_THROW(job.Print(Addresses(1, 1), {}), Failure);
}

// The printer dialog is placed as every dialog is, and fitted again when it grows to show its options.
TEST_F(Printing, TheDialogStaysOnTheScreenWhenItShowsItsOptions) {
  Expect({[](QDialog& dialog) {
    EXPECT_TRUE(Placement::Find(dialog));
    ExpectFitsScreen(dialog);
    QPushButton* options = nullptr;
    for (auto* button : dialog.findChildren<QPushButton*>()) {
      if (button->text().startsWith("&Options")) options = button;
    }
    ASSERT_TRUE(options);
    // Taken before the click, as the measure that the grown dialog is compared with.
    const int collapsed = dialog.height();
    options->click();
    User::Settle();
    EXPECT_GT(dialog.height(), collapsed) << "the options are shown";
    ExpectFitsScreen(dialog);
    Cancel()(dialog);
  }});
  EXPECT_FALSE(PrintJob().Ask());
}

TEST(SmallScreens, ThePrinterDialogStaysOnThemWhenItShowsItsOptions) {
  // The test is named in a string, so a new name for it or its fixture must be carried over here
  // by hand.
  ExpectToPassOnSmallScreens("Printing.TheDialogStaysOnTheScreenWhenItShowsItsOptions", 1);
}

}  // namespace
}  // namespace tarvo
