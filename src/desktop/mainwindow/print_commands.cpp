/*
 * Prints pages as pictures or as grids, and writes the active grid to a workbook with a log beside
 * it. The menu commands share one small object that only refers to the workspace, the tabs and the
 * report grid, so these must outlive the bindings. Printing goes from the page through the printer
 * dialog to PrintPage, which picks picture or grid. The report takes a path of its own, with its
 * own margins and orientation.
 */
#include "desktop/mainwindow/print_commands.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QScopeGuard>

#include "desktop/platform/pictures/printing.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr Margins kReportMargins{.left = 310, .top = 400, .right = 110};
constexpr QSize kPictureSize(1240, 860);  // The proportions of a sheet of paper.
constexpr int kPictureDensity = 3;

// The title of a page's printout, and the code in the name of its workbook.
struct PageNames {
  QString header;
  QString code;
};

PageNames NamesOf(Page page, const Workspace& work) {
  switch (page) {
    case Page::Facilities: return {"Facility Data", "FA"};
    case Page::Sectors: return {"Sector Data", "SE"};
    case Page::Barriers: return {"Barrier Data", "BA"};
    case Page::CurveOverride: return {TermCurve + " Override Data", "CO"};
    case Page::ImageOverride: return {TermImage + " Override Data", "IO"};
    case Page::RadiusOverride: return {"Radius Override Data", "RO"};
    case Page::SisterPairs: return {"Sister Store Data", "SI"};
    case Page::FacilityGroups: return {"Facility Groups", "FG"};
    case Page::SectorGroups: return {"Sector Groups", "SG"};
    case Page::Correlation: return {"Correlation Set", "CR"};
    case Page::Report: return {{}, work.ReportCode()};
    case Page::Forecast: return {"Forecast Strategies", "FC"};
    // Site Evaluation ends here too, so it prints without a title, and its empty code makes
    // SaveGridToXls refuse it.
    default: return {};
  }
}

// Callers ask this before GridOf, because these pages are drawn from the screen and not read from
// a grid's cells.
bool PrintsAsPicture(Page page) {
  return page == Page::HeaderInfo || page == Page::ProjectInfo || page == Page::MarketTotals;
}

// While it lives, a scroll area shows no scroll bar. A scroll area hides one that it no longer needs only once the
// events that wait are handled, which is too late for a picture taken at once.
class NoScrollBars {
 public:
  // A null area is allowed and makes the object do nothing, as the caller's cast yields null for a
  // page that does not scroll.
  explicit NoScrollBars(QAbstractScrollArea* area)
      : area_(area),
        across_(area ? area->horizontalScrollBarPolicy() : Qt::ScrollBarAsNeeded),
        down_(area ? area->verticalScrollBarPolicy() : Qt::ScrollBarAsNeeded) {
    Set(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff);
  }
  ~NoScrollBars() { Set(across_, down_); }
  // A copy would put the old policies back when it died, while the original still needed the bars
  // hidden.
  NoScrollBars(const NoScrollBars&) = delete;
  NoScrollBars& operator=(const NoScrollBars&) = delete;

 private:
  void Set(Qt::ScrollBarPolicy across, Qt::ScrollBarPolicy down) {
    if (!area_) return;
    area_->setHorizontalScrollBarPolicy(across);
    area_->setVerticalScrollBarPolicy(down);
  }

  QAbstractScrollArea* area_;
  Qt::ScrollBarPolicy across_, down_;
};

QString Footer(const Workspace& work) { return work.ModelPath() + "     " + QDate::currentDate().toString("M/d/yyyy"); }

// A log is a courtesy: the workbook stands or falls without it.
void WriteLog(const QString& path, const QStringList& lines) try { WriteLines(path, lines); } catch (const Failure&) {
}

class PrintCommands {
 public:
  PrintCommands(Workspace& work, PageTabs& pages, Grid& report) : work_(work), pages_(pages), report_(report) {}

  void MenuPrint() const {
    const Page page = pages_.Shown();
    Grid* grid = PrintsAsPicture(page) ? nullptr : &GridOf(page);
    // A cell still being edited hands over its text first, or the paper would show the old value.
    if (grid) grid->CommitEdit();
    if (page == Page::Report) return PrintReport(work_, *grid);
    PrintJob job(&work_.User());
    if (job.Ask(grid ? grid->LastBlock() : std::nullopt)) PrintPage(job, page);
  }

  void PrintAllInput() const {
    PrintJob job(&work_.User());
    if (!job.Ask()) return;
    work_.MainWindow().Events().LeaveActive();  // As turning the pages would; a refusal does not stop the printing.
    // Relies on the order of Page: the input pages run from Header Info at 0 to Sector Groups at
    // 10, with Project Info among them at 8.
    for (int index = 0; index <= static_cast<int>(Page::SectorGroups); ++index) {
      const auto page = static_cast<Page>(index);
      // A picture shows whatever page is turned to, so the tabs must turn first. A grid prints
      // from its cells without being shown, and one with no used cells is skipped.
      if (PrintsAsPicture(page)) work_.ShowPage(page);
      if (PrintsAsPicture(page) || !GridOf(page).Cells().Used().IsEmpty()) PrintPage(job, page);
    }
    work_.ShowPage(Page::HeaderInfo);
  }

  void SaveGridToXls() const {
    if (!work_.CheckLast()) return;
    auto* grid = qobject_cast<Grid*>(work_.MainWindow().Events().ActiveControl());
    if (!grid) return ShowMessage(" Click on a grid before selecting Save Grid to XLS File.");
    const Page page = pages_.Shown();
    const QString code = NamesOf(page, work_).code;
    // The report passes even with an empty code; its file then bears the model's stem alone.
    if (code.isEmpty() && page != Page::Report)
      return ShowMessage(" You must click on a grid before selecting Save Grid to XLS File.");
    if (work_.ModelPath().isEmpty()) return ShowMessage("Model must be saved before you can write grid to a file.");
    // If the cell refuses its text, nothing is written.
    if (!grid->CommitEdit()) return;
    // For the Sectors page the stem ends in SE, which gives a workbook ending in SE.xls and a log
    // ending in SE.log.
    const QString stem = work_.ModelStem() + code;
    const HeadingRow headings = page == Page::Report ? HeadingRow::Without : HeadingRow::With;
    if (ExportToExcel(grid->Cells(), headings, stem + ".xls", stem + ".log"))
      ShowMessage("Grid written to file " + stem + ".xls");
  }

 private:
  Grid& GridOf(Page page) const { return page == Page::Report ? report_ : *work_.Grids().ViewOf(page); }

  void PrintPage(PrintJob& job, Page page) const {
    // The capture takes the page that is shown, not `page`, so the caller must have turned to it.
    if (PrintsAsPicture(page)) return job.PrintPictureToFitPage(CaptureOnWhite());
    PageSetup setup{.header = NamesOf(page, work_).header, .footer = Footer(work_)};
    if (page == Page::SiteEvaluation) {
      setup.orientation = Orientation::Portrait;
      setup.headings = setup.gridLines = false;
    }
    job.Print(GridOf(page).Cells(), setup);
  }

  // At one size whatever the screen's, so that the type on the paper is always as large. The page is whole at that
  // size, without the scroll bars that it may need on the screen.
  QPixmap CaptureOnWhite() const {
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    // Notes the size before the resize below, and puts it back even if the drawing throws. It is
    // declared before `whole`, so it runs after the scroll bars have their policies back.
    const QScopeGuard restore([this, size = pages_.size()] {
      pages_.setPalette({});
      pages_.resize(size);
    });
    const NoScrollBars whole(qobject_cast<QAbstractScrollArea*>(pages_.currentWidget()));
    pages_.setPalette(white);
    pages_.resize(kPictureSize);
    // The size is read back because Qt holds a widget to its minimum and maximum. At 1240 by 860
    // and a density of 3 the picture has 3720 by 2580 pixels, while the pixel ratio lets the page
    // still draw in its own units.
    QPixmap picture(pages_.size() * kPictureDensity);
    picture.setDevicePixelRatio(kPictureDensity);
    picture.fill(Qt::white);
    pages_.render(&picture);
    return picture;
  }

  Workspace& work_;
  PageTabs& pages_;
  Grid& report_;
};

}  // namespace

void BindPrintCommands(Workspace& work, PageTabs& pages, Grid& report) {
  const PrintCommands commands(work, pages, report);
  const QString printContext = " MenuPrint - Error # ";
  // Print stops when the last entry fails its check; the command without sorting leaves that check
  // out and otherwise runs the same code. `commands` is captured by copy, since the local one is
  // gone when the menu is used.
  const auto checkAndPrint = [&work, commands] {
    if (work.CheckLast()) commands.MenuPrint();
  };
  work.Bind("mnuFPrint", checkAndPrint, printContext);
  work.Bind(
      "mnuPrintNoSort", [commands] { commands.MenuPrint(); }, printContext);
  work.Bind(
      "mnuFPrintAllInput", [commands] { commands.PrintAllInput(); }, " MenuPrintAll - Error # ");
  work.Bind(
      "mnuFSaveGridXLS", [commands] { commands.SaveGridToXls(); }, " mnuFSaveGridXLS - Error # ");
}

void PrintReport(Workspace& work, const Grid& report) {
  const auto print = [&] {
    PrintJob job(&work.User());
    if (!job.Ask(report.LastBlock())) return;
    job.Print(report.Cells(), {.footer = Footer(work),
                               .margins = kReportMargins,
                               .orientation = report.Cells().look.orientation,
                               .headings = false,
                               .gridLines = false});
  };
  Guarded(" Print Report- Error # ", print, "Error in cmdPrint_Click ");
}

bool ExportToExcel(const Sheet& sheet, HeadingRow headings, const QString& path, const QString& logPath) {
  try {
    // The workbook comes first, so that the log can tell how it ended and how many worksheets it
    // took. Only a Failure is turned into a message and false; other exceptions go on to the
    // caller.
    const int worksheets = WriteXlsFile(path, sheet, headings);
    WriteLog(logPath, {"Written: " + path, "Rows: " + ShortText(sheet.Rows()), "Columns: " + ShortText(sheet.Columns()),
                       "Worksheets: " + ShortText(worksheets)});
    return true;
  } catch (const Failure& failure) {
    WriteLog(logPath, {"Not written: " + path, failure.what()});
    ShowMessage(" error saving excel report file  \n\n" + QString(failure.what()));
    return false;
  }
}

}  // namespace tarvo
