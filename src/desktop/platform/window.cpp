/*
 * Gives windows and dialogs one way of coming to the front, and dialogs their width and OK and
 * Cancel row. Both kinds own a WindowEvents as a child object, and presenting either ends by
 * flushing it, after the window has been shown, raised and activated. Ask takes another path,
 * through RunModal.
 */
#include "desktop/platform/window.h"

#include <QScreen>

#include "desktop/platform/forms.h"
#include "desktop/platform/prompts.h"

namespace tarvo {
namespace {

constexpr int kTitleButtonsWidth = 120;

void BringToFront(QWidget& window, WindowEvents& events) {
  // Clears the minimised bit alone, so a maximised window comes back maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  events.Flush();
}

}  // namespace

// A bold caption of 300 pixels wants 420, but gets 400 on a screen with 400 available.
int CaptionWidth(const QWidget& window) {
  QFont captionFont = window.font();
  captionFont.setBold(true);
  const int wanted = QFontMetrics(captionFont).horizontalAdvance(window.windowTitle()) + kTitleButtonsWidth;
  const QScreen* screen = window.screen();
  return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

Window::Window(const QString& name, QObject* owner) : events_(new WindowEvents(this)) {
  setObjectName(name);
  // With the window as context, the connection ends if the window goes first.
  if (owner) connect(owner, &QObject::destroyed, this, [this] { delete this; });
}

void Window::Present() { BringToFront(*this, *events_); }

void Window::PresentMaximized() {
  setWindowState(Qt::WindowMaximized);
  Present();
}

Dialog::Dialog(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent ? parent : PromptParent()), events_(new WindowEvents(this)) {
  setObjectName(name);
  setWindowTitle(caption);
}

QSize Dialog::sizeHint() const { return QDialog::sizeHint().expandedTo({CaptionWidth(*this), 0}); }

bool Dialog::Ask() { return RunModal(*this) == Accepted; }

void Dialog::Present() { BringToFront(*this, *events_); }

QPushButton* Dialog::CancelButton(const QString& name) {
  return Button(name, "Cancel", [this] { reject(); });
}

// OK only runs `onOk`, which must itself accept the dialog to close it.
QLayout* Dialog::OkCancelRow(std::function<void()> onOk) {
  return Across({kStretch, DefaultButton("cmdOK", "OK", std::move(onOk)), CancelButton()});
}

void Dialog::SetFixedLayout(QLayout* form) {
  form->setSizeConstraint(QLayout::SetFixedSize);
  setLayout(form);
}

}  // namespace tarvo
