// The engine's Feedback on the screen: message boxes, and the status window FrmStatus for progress.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include "engine/base/feedback.h"

namespace tarvo {

// Progress repaints the windows but lets no input through, so no command or edit can come between.
// The status window appears only once the work has lasted a moment, and goes when the program is idle again.
class ScreenFeedback : public Feedback {
 public:
  explicit ScreenFeedback(QWidget* mainWindow);

  void Message(const QString& text, const QString& title = {}) override;
  void Progress(const QString& text) override;
  bool Confirm(const QString& question, const QString& title = {}) override;

  void EndProgress();

 private:
  void Repaint();

  QWidget* status_;
  QLabel* message_;
  QElapsedTimer sinceRepaint_;
  QTimer whenIdle_;
};

}  // namespace tarvo
