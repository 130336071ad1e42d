/*
 * Draws the program's emblem in code, for the icon and for the welcome window. The window shows
 * itself while it is being built, refuses to be closed, and after two and a half seconds hides and
 * calls the function it was given.
 */
#include "desktop/mainwindow/splash.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "desktop/platform/windows/window.h"

namespace tarvo {
namespace {

constexpr int kSplashMilliseconds = 2500;
constexpr QSize kSplashSize(330, 344);
constexpr QColor kGround(255, 224, 192), kInk(24, 62, 110), kPinColor(204, 51, 51);

// A pharmacy's pin standing in the rings of its trade area, drawn on a square of side 100.
void PaintEmblem(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(area.topLeft());
  // From here on the units are hundredths of the area: in the splash's 200 pixels, a radius of 49
  // becomes 98.
  painter.scale(area.width() / 100, area.height() / 100);
  painter.setPen(Qt::NoPen);

  const QPointF site(50, 76);
  painter.setBrush(QColor(kInk.red(), kInk.green(), kInk.blue(), 70));
  // The ellipses are translucent and lie over one another, so the ground darkens towards the pin.
  for (const double radius : {49, 34, 19}) painter.drawEllipse(site, radius, radius * 0.42);

  QPainterPath pin(site);
  // Qt joins the tip to the start of the arc with a line. The arc runs counter-clockwise from -33
  // to 213 degrees, which are mirror images, so the pin stands upright.
  pin.arcTo(QRectF(24, 3, 52, 52), -33, 246);
  pin.closeSubpath();
  painter.fillPath(pin, kPinColor);
  painter.fillRect(QRectF(45, 15, 10, 28), Qt::white);
  painter.fillRect(QRectF(36, 24, 28, 10), Qt::white);
  painter.restore();
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  // Each size is painted afresh, which keeps small icons sharper than scaling one picture.
  for (const int side : {16, 32, 64, 256}) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintEmblem(painter, picture.rect());
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

FrmSplash::FrmSplash(std::function<void()> next)
    : PlacedWithinRoom(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmSplash");
  setWindowTitle("Welcome to Tarvo ");
  HideControlBox(*this);
  setFixedSize(kSplashSize);
  show();
  // With `this` as context, the timer does nothing if the window is destroyed first.
  QTimer::singleShot(kSplashMilliseconds, Qt::PreciseTimer, this, [this, next = std::move(next)] {
    hide();
    next();
  });
}

void FrmSplash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGround);
  PaintEmblem(painter, QRectF(width() / 2.0 - 100, 22, 200, 200));
  painter.setPen(kInk);
  painter.setFont(QFont(font().family(), 36, QFont::Bold));
  painter.drawText(QRect(0, 228, width(), 60), Qt::AlignCenter, "Tarvo");
  painter.setFont(font());
  painter.drawText(QRect(0, 290, width(), 24), Qt::AlignCenter, "Pharmacy site and trade-area analysis");
}

// hide() sends no close event, so the timer can still take the window away.
void FrmSplash::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tarvo
