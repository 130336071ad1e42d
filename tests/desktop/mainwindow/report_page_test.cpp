/*
 * Puts a small report with the code "B10" on the report page, then prints it, writes it to files
 * and rearranges its columns. The fixture is a Driver itself, so the tests call the user's actions
 * directly, and each test starts again with the same report. Messages pile up until TakeMessages,
 * so one check at the end covers a whole series of steps in order.
 */
#include <QDate>

#include "desktop/platform/spreadsheet/grid.h"
#include "engine/base/files.h"
#include "support/desktop/driver.h"
#include "support/desktop/printed.h"
#include "support/engine/full_disk.h"
#include "support/engine/tools.h"

namespace tarvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Both bases have a Run, so the using-declaration below is needed to make the plain name mean the
// Driver's.
class ReportPageTest : public testing::Test, public Driver {
 protected:
  ReportPageTest() {
    Open("town.bal");
    // The sheet starts with no rows, so the headings become row 1 and the record row 2. The volume
    // carries a fraction to tell the stored 1234.25 from the shown 1,234.
    Sheet report(0, 3);
    report.look.frozenColumns = 2;
    report.Append({"Key", "Name", "Volume"});
    report.Append({"12", "Corner", Whole(1234.25)});
    Work().PrepareReport("B10");
    Work().ShowReport(report);
  }

  using Driver::Run;

  static void Select(const Block& block) { Find<Grid>("spReport").Select(block); }

  QString pdf_ = Path("out.pdf");
};

TEST_F(ReportPageTest, PrintsTheReportOrItsBlockOverALiteralFooter) {
  // The slashes and letters of this path must reach the footer as they stand and not be taken for
  // print codes.
  Work().SetModelPath("/r/p/fb0.bal");
  const auto footer = AllOf(HasText("/r/p/fb0.bal"), HasText(QDate::currentDate().toString("M/d/yyyy")));
  Click("cmdPrint", {PrintToPdf(pdf_)});
  EXPECT_THAT(PrintedPages(pdf_), ElementsAre(AllOf(HasText("Key"), HasText("1,234"), footer)));

  // Rows 1 and 2 of column 2, that is "Name" and "Corner". The key and volume columns must stay
  // off the paper.
  Select({1, 2, 2, 2});
  Run("mnuFPrint", {PrintToPdf(pdf_)});
  EXPECT_THAT(PrintedPages(pdf_), ElementsAre(AllOf(HasText("Corner"), Not(HasText("Key")), Not(HasText("1,234")))));

  Run("mnuPrintNoSort", {Cancel()});
  EXPECT_THAT(TakeMessages(), ElementsAre());
}

TEST_F(ReportPageTest, WritesFiles) {
  Click("cmdWriteToXLSFile", {Enter(Path("out.xls"))});
  EXPECT_THAT(FromWorkbook(Path("out.xls"), "print(s.row_values(1))"), ElementsAre("['12', 'Corner', 1234.25]"));
  EXPECT_TRUE(FileExists(Sample("townB10.log")));
  Click("cmdWriteToTabFile", {Enter(Path("out.tab"))});
  // The tab file takes the text as shown, 1,234, where the workbook above got the number 1234.25.
  EXPECT_EQ(ReadTextFile(Path("out.tab")), "Key\tName\tVolume\r\n12\tCorner\t1,234\r\n");
  Click("cmdWriteToTabFile", {Cancel()});
  EXPECT_THAT(TakeMessages(),
              ElementsAre("Report written to file " + Path("out.xls"), "Report written to file " + Path("out.tab")));
}

TEST_F(ReportPageTest, AFileThatTheDiskCannotTakeIsSaidWhyAndWhere) {
  for (const auto& [button, name, failure] :
       {std::tuple("cmdWriteToTabFile", "full.tab", " error saving tab report file  "),
        {"cmdWriteToXLSFile", "full.xls", " error saving excel report file  "}}) {
    {
      // The inner block ends the disk's limit before the checks below run.
      const FullDisk disk(16);
      Click(button, {Enter(Path(name))});
    }
    EXPECT_THAT(TakeMessages(), ElementsAre(QString(failure) + "\n\nFile too large: " + Path(name)));
    // A write that fails halfway must not leave a partial file behind.
    EXPECT_FALSE(FileExists(Path(name)));
  }
}

TEST_F(ReportPageTest, SaveGridUsesTheWholeReportCode) {
  Focus("cmdPrint");
  Run("mnuFSaveGridXLS");
  Focus("spReport");
  Run("mnuFSaveGridXLS");
  EXPECT_THAT(FromWorkbook(Sample("townB10.xls"), "print(s.cell_value(0, 0))"), ElementsAre("Key"));
  Work().SetModelPath(Path("missing/town.bal"));
  Run("mnuFSaveGridXLS");
  // With no model path there is no place to put the file, and this has a message of its own.
  Work().SetModelPath({});
  Run("mnuFSaveGridXLS");
  EXPECT_THAT(TakeMessages(),
              ElementsAre(" Click on a grid before selecting Save Grid to XLS File.",
                          "Grid written to file " + Sample("townB10.xls"),
                          " error saving excel report file  \n\nPath not found: " + Path("missing/town.xls"),
                          "Model must be saved before you can write grid to a file."));
}

TEST_F(ReportPageTest, RearrangesColumns) {
  Click("cmdDelCol");
  Click("cmdAddCols");
  ASSERT_EQ(Report().Columns(), 5);
  EXPECT_EQ(Report().Text(1, 3), "Name");
  EXPECT_EQ(Report().ColumnAt(4).width, 0.2);
  // Name moved from column 2 to 3, so the frozen part grows from 2 to 3 columns and still ends
  // with it.
  EXPECT_EQ(Report().look.frozenColumns, 3);

  Select({1, 3, 2, 5});
  Click("cmdDelCol");
  EXPECT_EQ(Report().Text(1, 4), "Volume");

  Load(Data());
  EXPECT_TRUE(Report().Used().IsEmpty());
}

}  // namespace
}  // namespace tarvo
