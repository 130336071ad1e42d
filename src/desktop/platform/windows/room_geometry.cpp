/*
 * Turns a screen area and a frame's margins into the room left for contents, then sizes, centres
 * or shifts rectangles against that room. No state is kept between calls. Margins must already be
 * in the same pixels as the rectangles they are applied to.
 */
#include "desktop/platform/windows/room_geometry.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace tarvo {

// Each side is rounded by itself: at ratio 1.5 a title of 30 becomes 20 and a border of 6 becomes
// 4.
QMargins LogicalFrame(const QMargins& device, qreal ratio) {
  const auto logical = [ratio](int side) { return qRound(side / ratio); };
  return {logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom())};
}

QMargins RoomMarginsOfAssumedFrame(const QMargins& assumed) {
  return {assumed.left(), assumed.top(), assumed.right(), assumed.top() + assumed.bottom()};
}

QRect RoomWithin(const QRect& available, const QMargins& frame, qreal ratio) {
  const QRect room = available.marginsRemoved(frame);
  return ratio == std::floor(ratio) ? room : room.marginsRemoved({1, 1, 1, 1});
}

QRect NormalGeometry(const QRect& room, const QSize& least) {
  // The room is applied last, so it wins over `least`: in a room 1000 wide, a least width of 900
  // replaces 750, but 1200 is cut to 1000.
  QRect normal({}, (room.size() * 3 / 4).expandedTo(least).boundedTo(room.size()));
  normal.moveCenter(room.center());
  return normal;
}

QRect MovedInto(QRect rect, const QRect& room) {
  rect.moveRight(std::min(rect.right(), room.right()));
  rect.moveBottom(std::min(rect.bottom(), room.bottom()));
  // Left and top come last so that they prevail: 150 wide in a room from 0 to 99, the rectangle
  // goes to -50 and then back to 0.
  rect.moveLeft(std::max(rect.left(), room.left()));
  rect.moveTop(std::max(rect.top(), room.top()));
  return rect;
}

QRect CentredOver(const QRect& over, const QSize& size, const QMargins& frame, const QRect& room) {
  QRect framed = QRect({}, size).marginsAdded(frame);
  framed.moveCenter(over.center());
  return MovedInto(framed.marginsRemoved(frame), room);
}

QMargins FrameAroundThePlaceAsked(const QMargins& frame, Framing framing, bool mapped) {
  if (framing != Framing::Unannounced || mapped) return frame;
  // Margins of 6, 30, 6, 6 become 0, 0, 12, 36.
  return {0, 0, frame.left() + frame.right(), frame.top() + frame.bottom()};
}

int CaptionWidth(const QString& title, const QFont& font, int most) {
  // Many window managers write captions in bold and larger than a window's text, with about 120 pixels of buttons.
  constexpr int kTitleButtonsWidth = 120;
  constexpr double kTitleFontScale = 4.0 / 3;
  QFont caption = font;
  caption.setBold(true);
  // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
  if (caption.pointSizeF() > 0) {
    caption.setPointSizeF(caption.pointSizeF() * kTitleFontScale);
  } else {
    caption.setPixelSize(qRound(caption.pixelSize() * kTitleFontScale));
  }
  return std::min(QFontMetrics(caption).horizontalAdvance(title) + kTitleButtonsWidth, most);
}

}  // namespace tarvo
