// The two kinds of window: one that stands by itself, and one that asks something.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <functional>

#include "desktop/platform/windows/window_events.h"
#include "desktop/platform/windows/window_placement.h"

namespace tarvo {

// Takes the minimise, maximise and close buttons and the system menu off the window's title bar, as far as the
// window system allows. Only the window's own buttons close it then, whatever the window system offers.
void HideControlBox(QWidget& window);

class Window : public PlacedWithinRoom<QMainWindow> {
 public:
  // `owner` only decides how long the window lives; the window does not stay on top of it.
  explicit Window(const QString& name, QObject* owner = nullptr);

  WindowEvents& Events() const { return *events_; }

  // Shows the window in front of the others. Its activation handlers have run when this returns.
  void Present();
  void PresentMaximized();

  // A window whose contents the screen cannot hold scrolls them; its frame stays on the screen.
  void setVisible(bool visible) override;

 private:
  WindowEvents* events_;
};

// Esc and the close box reject it.
class Dialog : public PlacedWithinRoom<QDialog> {
 public:
  // Without a parent it stands over the active window. One that outlives its showing needs a parent that does too.
  Dialog(const QString& name, const QString& caption, QWidget* parent = nullptr);

  WindowEvents& Events() const { return *events_; }

  // Shows it modally; true when it was accepted.
  bool Ask();

  // Shows it modelessly.
  void Present();

  // Never too narrow for its caption.
  QSize sizeHint() const override;

  // A form that the screen cannot hold scrolls, all but the rows of buttons at its foot; its frame stays on the screen.
  void setVisible(bool visible) override;

 protected:
  QPushButton* CancelButton(const QString& name = "cmdCancel");

  // The usual last row of a form. It is for `onOk` to accept the dialog.
  QLayout* OkCancelRow(std::function<void()> onOk);

  // For a form that gains nothing by being resized.
  void SetFixedLayout(QLayout* form);

 private:
  void ScrollAboveTheButtons();

  WindowEvents* events_;
};

}  // namespace tarvo
