// The two kinds of window: one that stands by itself, and one that asks something.
#pragma once

#include <QDialog>
#include <QMainWindow>

#include "desktop/platform/window_events.h"

namespace tarvo {

class Window : public QMainWindow {
 public:
  // `owner` only decides how long the window lives; the window does not stay on top of it.
  explicit Window(const QString& name, QObject* owner = nullptr);

  WindowEvents& Events() const { return *events_; }

  // Shows the window in front of the others. Its activation handlers have run when this returns.
  void Present();

 private:
  WindowEvents* events_;
};

// Esc and the close box reject it.
class Dialog : public QDialog {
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

 private:
  WindowEvents* events_;
};

}  // namespace tarvo
