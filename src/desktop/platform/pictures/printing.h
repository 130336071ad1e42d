// Printing sheets and pictures of windows.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <functional>
#include <optional>

#include "desktop/platform/spreadsheet/sheet_pages.h"
#include "engine/base/feedback.h"

namespace tarvo {

// What the printer dialog settled, and the documents that follow from it:
//
//   PrintJob job;
//   if (job.Ask(grid.LastBlock())) job.Print(grid.Cells(), {.header = "Sector Data"});
//
// Each copy is a document of its own, except in a PDF file, which takes all pages of the job and is complete when the
// job ends. Printing throws Failure when the printer refuses.
class PrintJob {
 public:
  // `progress`, if given, hears of each page: a large market's report has thousands.
  explicit PrintJob(Feedback* progress = nullptr);

  // The printer dialog; false when it is cancelled. It offers "Selection", already chosen, only when there is one.
  bool Ask(const std::optional<Block>& selection = {});

  // The selection if it stayed chosen, else the sheet up to its last row and column that hold anything.
  void Print(const Sheet& sheet, const PageSetup& setup);

  // From the corner of the printable area, as large as fits; in landscape when it is wider than high.
  void PrintPictureToFitPage(const QPixmap& picture);

  // One page, turned as the dialog had it. `paint` is given the printable area.
  void PrintPage(const std::function<void(QPainter& painter, const QRectF& area)>& paint);

 private:
  void PrintDocument(Orientation orientation, int pages, const std::function<void(int page)>& paint);
  QRectF Area(const Margins& margins, Orientation orientation) const;

  Feedback* const progress_;
  QPrinter printer_;
  QPainter painter_;
  std::optional<Block> selection_;
  int copies_ = 1;
  bool landscapeChosen_ = false;
};

// How a command words the "Error" box for a failure in the printer dialog, and for one in the printing.
struct PrintContexts {
  QString asking;
  QString printing;
  QString title = "Error";
};

// The printer dialog and, unless it is cancelled, `print`.
void AskAndPrint(const PrintContexts& contexts, const std::function<void(PrintJob&)>& print,
                 const std::optional<Block>& selection = {});

// The client area of a window, freshly painted.
QPixmap CaptureForm(QWidget& window);

// The Print command of a map: the printer dialog, then a picture of the window.
void PrintWindow(QWidget& window);

}  // namespace tarvo
