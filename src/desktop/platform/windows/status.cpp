/*
 * Shows progress in a small window during long work, and message boxes once that window is hidden.
 * Progress calls are throttled by a clock, and a zero timer fires when control returns to the
 * event loop, which ends the progress. A valid clock means that progress is under way.
 */
#include "desktop/platform/windows/status.h"

#include <QApplication>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"

namespace tarvo {
namespace {

constexpr int kRepaintMilliseconds = 100;
constexpr QSize kStatusSize(380, 70);
constexpr Qt::WindowFlags kStatusFlags = Qt::Tool | Qt::WindowDoesNotAcceptFocus;

}  // namespace

ScreenFeedback::ScreenFeedback(QWidget* mainWindow)
    : status_(Named<PlacedWithinRoom<QWidget, Placement::Placing::ByItself>>("FrmStatus", mainWindow, kStatusFlags)),
      message_(Label({}, "lblMsg")) {
  HideControlBox(*status_);
  message_->setAlignment(Qt::AlignCenter);
  status_->setLayout(Stack({message_}));
  status_->setWindowTitle("Tarvo Status");
  status_->setAttribute(Qt::WA_ShowWithoutActivating);
  status_->setMinimumSize(kStatusSize);
  whenIdle_.setSingleShot(true);
  QObject::connect(&whenIdle_, &QTimer::timeout, status_, [this] { EndProgress(); });
}

void ScreenFeedback::Message(const QString& text, const QString& title) {
  EndProgress();
  ShowMessage(text, title);
}

void ScreenFeedback::Progress(const QString& text) {
  // The first call only starts the clock. With calls at 0, 40 and 120 ms, the first two texts are
  // dropped and the third brings up the window.
  if (!sinceRepaint_.isValid()) {
    sinceRepaint_.start();
    whenIdle_.start(0);
  }
  if (!sinceRepaint_.hasExpired(kRepaintMilliseconds)) return;
  message_->setText(text);
  Repaint();
}

bool ScreenFeedback::Confirm(const QString& question, const QString& title) {
  EndProgress();
  return AskYesNo(question, title);
}

void ScreenFeedback::EndProgress() {
  // An invalid clock makes the next progress wait its 100 ms again before anything shows.
  sinceRepaint_.invalidate();
  whenIdle_.stop();
  status_->hide();
}

void ScreenFeedback::Repaint() {
  if (!status_->isVisible()) {
    status_->adjustSize();
    status_->show();  // Centred over the main window.
  }
  // The timer must rest while events are processed, or it would fire there and hide the window in
  // the middle of the work.
  whenIdle_.stop();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  whenIdle_.start(0);
  sinceRepaint_.start();
}

}  // namespace tarvo
