/*
 * Turns the answers of the printer dialog into printed pages. Ask() leaves its choices in the
 * job's fields, and the printing methods read them later, so it comes first where the user is to
 * choose. Each of those methods settles an orientation and hands PrintDocument() a callback that
 * paints one page; PrintDocument() alone starts pages and repeats copies. Positions are in printer
 * pixels from the corner of the printable area.
 */
#include "desktop/platform/pictures/printing.h"

#include <QMainWindow>
#include <QPrintDialog>

#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window_placement.h"
#include "engine/base/failure.h"

namespace tarvo {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kResolution = 600;

QPageLayout::Orientation QtOrientation(Orientation orientation) {
  return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Qt's printing calls report failure by returning false; throwing here leaves the page and copy
// loops at once.
void Check(bool accepted) {
  if (!accepted) throw Failure(ErrorNumber::Printer, "Printer error");
}

}  // namespace

PrintJob::PrintJob(Feedback* progress) : progress_(progress) {
  printer_.setResolution(kResolution);
  printer_.setDocName(QCoreApplication::applicationName());
}

bool PrintJob::Ask(const std::optional<Block>& selection) {
  printer_.setPrintRange(selection ? QPrinter::Selection : QPrinter::AllPages);
  PlacedWithinRoom<QPrintDialog> dialog(&printer_, PromptParent());
  dialog.setOption(QAbstractPrintDialog::PrintSelection, selection.has_value());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  selection_ = printer_.printRange() == QPrinter::Selection ? selection : std::nullopt;
  landscapeChosen_ = printer_.pageLayout().orientation() == QPageLayout::Landscape;
  copies_ = printer_.copyCount();
  // PrintDocument() repeats the document itself, so the printer must not multiply it again: 3
  // copies would come out as 9.
  printer_.setCopyCount(1);
  return true;
}

void PrintJob::Print(const Sheet& sheet, const PageSetup& setup) {
  const SheetLayout layout(sheet, &printer_);
  const Block block = selection_ ? sheet.Clipped(*selection_) : sheet.Used();
  const auto paginate = [&](Orientation way) { return SheetPages(layout, block, setup, Area(setup.margins, way)); };
  // Landscape in the dialog wins, then the orientation of the setup; with neither, the sheet is
  // laid out in portrait and turned only if its columns do not fit across.
  const bool landscape = landscapeChosen_ || (setup.orientation ? *setup.orientation == Orientation::Landscape
                                                                : !paginate(Orientation::Portrait).FitsAcross());
  const Orientation orientation = landscape ? Orientation::Landscape : Orientation::Portrait;
  const SheetPages pages = paginate(orientation);
  PrintDocument(orientation, pages.Count(), [&](int page) { pages.Paint(painter_, page); });
}

void PrintJob::PrintPictureToFitPage(const QPixmap& picture) {
  PrintDocument(picture.height() < picture.width() ? Orientation::Landscape : Orientation::Portrait, 1, [&](int) {
    // Read inside the callback, once PrintDocument() has turned the page. A picture of 800 x 400
    // on 6000 x 4000 pixels is drawn at 6000 x 3000.
    const QSize printable = printer_.pageLayout().paintRectPixels(printer_.resolution()).size();
    painter_.drawPixmap(QRect(QPoint(), picture.size().scaled(printable, Qt::KeepAspectRatio)), picture);
  });
}

void PrintJob::PrintPage(const std::function<void(QPainter& painter, const QRectF& area)>& paint) {
  PrintDocument(landscapeChosen_ ? Orientation::Landscape : Orientation::Portrait, 1, [&](int) {
    paint(painter_, QRectF({}, printer_.pageLayout().paintRectPixels(printer_.resolution()).size()));
  });
}

void PrintJob::PrintDocument(Orientation orientation, int pages, const std::function<void(int page)>& paint) {
  for (int copy = 0; copy < copies_; ++copy) {
    printer_.setPageOrientation(QtOrientation(orientation));
    for (const int page : OneTo(pages)) {
      if (progress_) progress_->Progress(QString("Printing page %1/%2").arg(page).arg(pages));
      // The first page begins the document. With an output file the painter stays active between
      // copies, so the next copy goes on with a new page.
      Check(painter_.isActive() ? printer_.newPage() : painter_.begin(&printer_));
      paint(page);
    }
    if (printer_.outputFileName().isEmpty()) Check(painter_.end());
  }
}

// In the painter's coordinates, which start at the corner of the printable area.
QRectF PrintJob::Area(const Margins& margins, Orientation orientation) const {
  // A copy, so that trying an orientation leaves the printer as it is.
  QPageLayout page = printer_.pageLayout();
  page.setOrientation(QtOrientation(orientation));
  const int dpi = printer_.resolution();
  const QRectF printable = page.paintRectPixels(dpi);
  const QMarginsF wanted = QMarginsF(margins.left, margins.top, margins.right, margins.bottom) * (dpi / kTwipsPerInch);
  // A margin of 720 twips at 600 dpi is 300 pixels; if printing can start 100 pixels in, the area
  // starts at 200. A margin narrower than the unprintable edge gives 0.
  return ((QRectF(page.fullRectPixels(dpi)) - wanted) & printable).translated(-printable.topLeft());
}

void AskAndPrint(const PrintContexts& contexts, const std::function<void(PrintJob&)>& print,
                 const std::optional<Block>& selection) {
  PrintJob job;
  // Stays false if the dialog is cancelled or fails, and then nothing is printed.
  bool wanted = false;
  const auto ask = [&] { wanted = job.Ask(selection); };
  const auto run = [&] { print(job); };
  Guarded(contexts.asking, ask, contexts.title);
  if (wanted) Guarded(contexts.printing, run, contexts.title);
}

QPixmap CaptureForm(QWidget& window) {
  const auto* framed = qobject_cast<QMainWindow*>(&window);
  const QWidget* menuBar = framed ? framed->menuWidget() : nullptr;
  return window.grab(window.rect().adjusted(0, menuBar && menuBar->isVisible() ? menuBar->height() : 0, 0, 0));
}

void PrintWindow(QWidget& window) {
  PrintJob job;
  if (job.Ask()) job.PrintPictureToFitPage(CaptureForm(window));
}

}  // namespace tarvo
