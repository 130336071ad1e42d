#include "desktop/platform/screen_room.h"

#include <cmath>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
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

QRect RoomFor(const QWidget& window) {
  const QRect room = window.screen()->availableGeometry().marginsRemoved(FrameOf(window));
  // At a fractional scale the screen and the frame are each rounded to whole pixels, and may then seem a pixel larger
  // than they are: a window manager that cannot fit the frame puts its title bar above the screen.
  const qreal ratio = window.devicePixelRatioF();
  return ratio == std::floor(ratio) ? room : room.marginsRemoved({1, 1, 1, 1});
}

bool OverflowsRoom(const QWidget& window) {
  const QSize room = RoomFor(window).size();
  const QSize least = window.layout() ? window.layout()->totalMinimumSize() : window.minimumSizeHint();
  return least.width() > room.width() || least.height() > room.height();
}

namespace {

// A window manager sizes a maximised window itself, and may put its frame's borders beyond the screen; moving or
// resizing it would take it out of that state.
bool SizedByWindowManager(const QWidget& window) {
  return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void Fit(QWidget& window, bool placed) {
  const QRect room = RoomFor(window);
  const auto exceeds = [&room](QSize size) { return size.width() > room.width() || size.height() > room.height(); };
  // Only then, for a least size set here stays set, and no longer follows the layout.
  if (exceeds(window.minimumSize())) window.setMinimumSize(window.minimumSize().boundedTo(room.size()));
  if (SizedByWindowManager(window)) return;
  if (exceeds(window.size())) window.resize(window.size().boundedTo(room.size()));
  if (!placed) return;
  QRect fitted = window.geometry();
  fitted.moveRight(std::min(fitted.right(), room.right()));
  fitted.moveBottom(std::min(fitted.bottom(), room.bottom()));
  fitted.moveLeft(std::max(fitted.left(), room.left()));
  fitted.moveTop(std::max(fitted.top(), room.top()));
  if (fitted.topLeft() != window.geometry().topLeft())
    window.move(window.pos() + fitted.topLeft() - window.geometry().topLeft());
}

// A window manager frames a window once it is on the screen, and the frame may be larger than the one assumed: the
// window is fitted again once its own frame is known, when it first moves, grows or is painted within it. A window
// placed before then (a dialog centres itself over its parent) is placed as if its frame were the one assumed, for
// a window manager keeps it where it was placed and hangs the frame around it.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    window.installEventFilter(this);
  }

  static constexpr const char* kName = "FrameWatch";

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint) return false;
    if (OwnFrame(window_).isNull()) {
      if (type == QEvent::Move) FitAgain(window_);
      return false;
    }
    window_.removeEventFilter(this);
    QTimer::singleShot(0, &window_, [&window = window_] { FitAgain(window); });
    deleteLater();
    return false;
  }

 private:
  static void FitAgain(QWidget& window) {
    if (window.isVisible() && !RoomFor(window).contains(window.geometry())) Fit(window, true);
  }

  QWidget& window_;
};

}  // namespace

void KeepWithinRoom(QWidget& window) {
  Fit(window, window.testAttribute(Qt::WA_Moved));
  if (OwnFrame(window).isNull() && !window.findChild<QObject*>(FrameWatch::kName, Qt::FindDirectChildrenOnly))
    new FrameWatch(window);
}

ScrollingPanel::ScrollingPanel(QWidget* contents) {
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  // The ground shows through, as it did without the panel: a tab's page is lighter than a window.
  const bool filled = contents->autoFillBackground();
  setWidget(contents);
  contents->setAutoFillBackground(filled);
  viewport()->setAutoFillBackground(false);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
  });
}

QSize ScrollingPanel::sizeHint() const {
  QSize wanted = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
  if (widget()->hasHeightForWidth()) wanted.setHeight(widget()->heightForWidth(wanted.width()));
  // Where only the height is short, the vertical scroll bar then takes no width from the contents.
  const bool spaced = style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this);
  const int spacing = spaced ? style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this) : 0;
  // A window system that counts in device pixels may round a magnified width down by a pixel or so.
  constexpr int kRounding = 2;
  return wanted + QSize(verticalScrollBar()->sizeHint().width() + spacing + kRounding, 0);
}

}  // namespace tarvo
