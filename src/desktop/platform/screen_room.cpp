#include "desktop/platform/screen_room.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace tarvo {
namespace {

QMargins OwnFrame(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

// A window manager tells the frame only once the window is on the screen; until then another window's will do.
QMargins FrameOf(const QWidget& window) {
  if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const bool framed = other->windowType() == Qt::Window || other->windowType() == Qt::Dialog;
    if (framed && other != &window && other->isVisible() && !OwnFrame(*other).isNull()) return OwnFrame(*other);
  }
  return {};
}

}  // namespace

QRect RoomFor(const QWidget& window) { return window.screen()->availableGeometry().marginsRemoved(FrameOf(window)); }

bool OverflowsRoom(const QWidget& window) {
  const QSize room = RoomFor(window).size();
  const QSize least = window.layout() ? window.layout()->totalMinimumSize() : window.minimumSizeHint();
  return least.width() > room.width() || least.height() > room.height();
}

void KeepWithinRoom(QWidget& window) {
  const QRect room = RoomFor(window);
  const auto exceeds = [&room](QSize size) { return size.width() > room.width() || size.height() > room.height(); };
  // Only then, for a least size set here stays set, and no longer follows the layout.
  if (exceeds(window.minimumSize())) window.setMinimumSize(window.minimumSize().boundedTo(room.size()));
  if (exceeds(window.size())) window.resize(window.size().boundedTo(room.size()));
  if (!window.testAttribute(Qt::WA_Moved)) return;
  QRect placed = window.geometry();
  placed.moveRight(std::min(placed.right(), room.right()));
  placed.moveBottom(std::min(placed.bottom(), room.bottom()));
  placed.moveLeft(std::max(placed.left(), room.left()));
  placed.moveTop(std::max(placed.top(), room.top()));
  if (placed.topLeft() != window.geometry().topLeft())
    window.move(window.pos() + placed.topLeft() - window.geometry().topLeft());
}

ScrollingPanel::ScrollingPanel(QWidget* contents) {
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(contents);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
  });
}

QSize ScrollingPanel::sizeHint() const {
  QSize wanted = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
  if (widget()->hasHeightForWidth()) wanted.setHeight(widget()->heightForWidth(wanted.width()));
  // Where only the height is short, the vertical scroll bar then takes no width from the contents.
  return wanted + QSize(verticalScrollBar()->sizeHint().width(), 0);
}

}  // namespace tarvo
