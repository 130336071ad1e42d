#include "desktop/platform/windows/window.h"

#include <QScreen>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/screen_room.h"
#include "desktop/platform/windows/x11_properties.h"

namespace tarvo {
namespace {

void BringToFront(QWidget& window, WindowEvents& events) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  events.Flush();
}

// The window exists but is not mapped yet when it is told that it is shown: the window manager reads the hints then.
// One that offers to close the window all the same is not heeded.
class ControlBoxHider : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      const auto& window = *static_cast<QWidget*>(watched);
      if (window.windowHandle()) AllowOnlyMoving(window.winId(), window.minimumSize() != window.maximumSize());
    }
    if (event->type() != QEvent::Close || !event->spontaneous()) return false;
    event->ignore();
    return true;
  }
};

// Whether an item of a form holds buttons and nothing else but room.
bool OnlyButtons(QLayoutItem& item) {
  if (const QWidget* widget = item.widget()) return qobject_cast<const QPushButton*>(widget);
  const QLayout* row = item.layout();
  bool any = false;
  for (int i = 0; row && i < row->count(); ++i) {
    QLayoutItem& part = *row->itemAt(i);
    if (part.spacerItem()) continue;
    if (!OnlyButtons(part)) return false;
    any = true;
  }
  return any;
}

// The rows of buttons at the foot of a form, and whatever follows them; from the item returned to the end.
int FootOf(QBoxLayout& form) {
  if (form.direction() != QBoxLayout::TopToBottom) return form.count();
  int last = form.count() - 1;
  while (last >= 0 && !OnlyButtons(*form.itemAt(last))) --last;
  int foot = last;
  while (foot > 0 && OnlyButtons(*form.itemAt(foot - 1))) --foot;
  return foot > 0 ? foot : form.count();
}

// Moves the first `count` items of `form`, with their stretch, into a layout of their own.
QBoxLayout* TakeItems(QBoxLayout& form, int count) {
  auto* taken = new QBoxLayout(form.direction());
  taken->setSpacing(form.spacing());
  for (int i = 0; i < count; ++i) {
    const int stretch = form.stretch(0);
    QLayoutItem* item = form.takeAt(0);
    if (QLayout* layout = item->layout()) {
      taken->addLayout(layout, stretch);
    } else if (QWidget* widget = item->widget()) {
      taken->addWidget(widget, stretch, item->alignment());
      delete item;
    } else {
      taken->addItem(item);
      taken->setStretch(taken->count() - 1, stretch);
    }
  }
  return taken;
}

}  // namespace

void HideControlBox(QWidget& window) {
  constexpr Qt::WindowFlags kButtons = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                       Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
  window.setWindowFlags((window.windowFlags() & ~kButtons) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window.installEventFilter(new ControlBoxHider(&window));
}

Window::Window(const QString& name, QObject* owner) : events_(new WindowEvents(this)) {
  setObjectName(name);
  if (owner) connect(owner, &QObject::destroyed, this, [this] { delete this; });
}

void Window::setVisible(bool visible) {
  if (visible && !isVisible() && centralWidget() && !qobject_cast<ScrollingPanel*>(centralWidget()) &&
      OverflowsRoom(*this)) {
    setCentralWidget(new ScrollingPanel(takeCentralWidget()));
  }
  QMainWindow::setVisible(visible);
}

void Window::Present() { BringToFront(*this, *events_); }

void Window::PresentMaximized() {
  setWindowState(Qt::WindowMaximized);
  Present();
}

Dialog::Dialog(const QString& name, const QString& caption, QWidget* parent)
    : PlacedWithinRoom(parent ? parent : PromptParent()), events_(new WindowEvents(this)) {
  setObjectName(name);
  setWindowTitle(caption);
}

QSize Dialog::sizeHint() const { return QDialog::sizeHint().expandedTo({CaptionWidth(*this), 0}); }

void Dialog::setVisible(bool visible) {
  if (visible && !isVisible() && !findChild<ScrollingPanel*>(QString(), Qt::FindDirectChildrenOnly) &&
      OverflowsRoom(*this)) {
    ScrollAboveTheButtons();
  }
  QDialog::setVisible(visible);
}

void Dialog::ScrollAboveTheButtons() {
  auto* form = qobject_cast<QBoxLayout*>(layout());
  if (!form) return;
  const QSize before = testAttribute(Qt::WA_Resized) ? size() : QSize();
  const QMargins margins = form->contentsMargins();
  QBoxLayout* contents = TakeItems(*form, FootOf(*form));
  contents->setContentsMargins(0, margins.top(), 0, 0);
  form->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
  form->insertWidget(0, new ScrollingPanel(Panel(contents)), 1);
  // A fixed form still gains nothing by growing; where the room is short, its fields may narrow a little.
  const bool fixed = form->sizeConstraint() == QLayout::SetFixedSize;
  if (fixed) form->setSizeConstraint(QLayout::SetDefaultConstraint);
  form->activate();
  const QSize whole = sizeHint().expandedTo(before);
  if (fixed) setMaximumSize(whole);
  resize(whole);
}

bool Dialog::Ask() { return RunModal(*this) == Accepted; }

void Dialog::Present() { BringToFront(*this, *events_); }

QPushButton* Dialog::CancelButton(const QString& name) {
  return Button(name, "Cancel", [this] { reject(); });
}

QLayout* Dialog::OkCancelRow(std::function<void()> onOk) {
  return Across({kStretch, DefaultButton("cmdOK", "OK", std::move(onOk)), CancelButton()});
}

void Dialog::SetFixedLayout(QLayout* form) {
  form->setSizeConstraint(QLayout::SetFixedSize);
  setLayout(form);
}

}  // namespace tarvo
