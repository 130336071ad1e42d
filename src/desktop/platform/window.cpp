#include "desktop/platform/window.h"

#include "desktop/platform/prompts.h"

namespace tarvo {
namespace {

constexpr int kTitleButtonsWidth = 120;

void BringToFront(QWidget& window, WindowEvents& events) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  events.Flush();
}

}  // namespace

Window::Window(const QString& name, QObject* owner) : events_(new WindowEvents(this)) {
  setObjectName(name);
  if (owner) connect(owner, &QObject::destroyed, this, [this] { delete this; });
}

void Window::Present() { BringToFront(*this, *events_); }

Dialog::Dialog(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent ? parent : PromptParent()), events_(new WindowEvents(this)) {
  setObjectName(name);
  setWindowTitle(caption);
}

QSize Dialog::sizeHint() const {
  QFont captionFont = font();
  captionFont.setBold(true);
  return QDialog::sizeHint().expandedTo(
      {QFontMetrics(captionFont).horizontalAdvance(windowTitle()) + kTitleButtonsWidth, 0});
}

bool Dialog::Ask() { return RunModal(*this) == Accepted; }

void Dialog::Present() { BringToFront(*this, *events_); }

}  // namespace tarvo
