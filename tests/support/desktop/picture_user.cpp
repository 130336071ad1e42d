/*
 * Turns points in the picture's units into mouse events sent straight to the picture, and reads
 * colours back from a grab of it. Press and Release queue their replies before they send, since a
 * dialog may open while the event is still being handled.
 */
#include "support/desktop/picture_user.h"

#include <QMouseEvent>

namespace tarvo {
namespace {

void Send(Picture& picture, QEvent::Type type, QPointF point) {
  const QPointF pixel = picture.Scale().ToPixel(point);
  // A move names no button but lists the left one as held, so it counts as dragging; a release
  // names the left one and lists none as held.
  QMouseEvent event(type, pixel, picture.mapToGlobal(pixel), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&picture, &event);
  User::Settle();
}

}  // namespace

void PictureUser::FitSmallScreen() {
  QWidget& window = *Shown().window();
  window.showNormal();
  User::Settle();
  window.resize(1280, 720);
  User::Settle();
  EXPECT_EQ(window.size(), QSize(1280, 720));
}

void PictureUser::Press(QPointF point, const QList<Reply>& replies) {
  user_.Expect(replies);
  Send(Shown(), QEvent::MouseButtonPress, point);
}

void PictureUser::Move(QPointF point) { Send(Shown(), QEvent::MouseMove, point); }

void PictureUser::Release(QPointF point, const QList<Reply>& replies) {
  user_.Expect(replies);
  Send(Shown(), QEvent::MouseButtonRelease, point);
}

void PictureUser::Click(QPointF point, const QList<Reply>& replies) {
  Picture& picture = Shown();  // The press may close its window.
  Press(point, replies);
  Send(picture, QEvent::MouseButtonRelease, point);
}

void PictureUser::Drag(QPointF from, QPointF to, const QList<Reply>& replies) {
  // All replies are queued here, and those that the press leaves unused wait for the move or the
  // release.
  Press(from, replies);
  Move((from + to) / 2);
  Release(to);
}

Rgb PictureUser::ColorAt(QPointF point) {
  return Shown().grab().toImage().pixel(Shown().Scale().ToPixel(point).toPoint()) & kWhite;
}

// Counts the grabbed image's own pixels, so the number grows with the screen's magnification.
int PictureUser::PixelsOf(Rgb color) {
  const QImage image = Shown().grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & kWhite) == color;
  return count;
}

}  // namespace tarvo
