// The arithmetic that keeps a window within the screen's room: pure functions of rectangles, sizes and fonts, so that
// each rule can be tried without a window system. Rectangles are in the window's own (logical) pixels unless a name
// says device pixels.
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

namespace tarvo {

// The frame assumed, in device pixels, where no window manager has announced one: a title bar and thin borders.
// i3 4.22 draws an 18-pixel title and announces no frame at all; a dialog sized to the whole room then runs off the
// foot of the screen.
inline constexpr QMargins kAssumedFrame{6, 30, 6, 6};

// How a window is framed, as far as the program can tell from what the window manager says that it supports.
enum class Framing {
  // A window manager announces each window's frame, and keeps the contents where the program asks (static gravity).
  Announced,
  // A window manager frames windows and announces nothing; as it maps a window, it puts the top left corner of the
  // frame where the program asked for the contents (i3 4.22), and only a later move puts the contents there.
  Unannounced,
  // No window manager runs: a window has no frame, and stands where it is asked.
  None,
};

// A frame announced in device pixels, in the window's own pixels.
QMargins LogicalFrame(const QMargins& device, qreal ratio);

// What a frame that is only assumed takes from the room. A window manager that announces its frame draws the title
// above the place that the program asks for the window, as the window's static gravity says; one that announces none
// may instead put the top of its frame there and the title below it (i3 4.22). The room leaves space for the title at
// both ends, so that the window stays on the screen either way.
QMargins RoomMarginsOfAssumedFrame(const QMargins& assumed);

// The part of the available screen that a window's contents may take, less its frame. At a fractional scale the
// screen and the frame are each rounded to whole pixels, and may then seem a pixel larger than they are: a window
// manager that cannot fit the frame puts its title bar above the screen (Qt 6.4.2 at 1.5, under openbox and fluxbox).
QRect RoomWithin(const QRect& available, const QMargins& frame, qreal ratio);

// Where a window that is to be shown maximised is first mapped: three quarters of the room, centred, at least its
// least size and at most the room. It is also the size that the window manager gives back on Restore.
QRect NormalGeometry(const QRect& room, const QSize& least);

// As far into the room as it will go; its top left corner within the room where it is the larger.
QRect MovedInto(QRect rect, const QRect& room);

// The contents' rectangle of a window of `size` whose frame is centred over `over` (a frame too), moved into the room.
// `frame` is what the frame takes around the place asked for the contents (`FrameAroundThePlaceAsked`).
QRect CentredOver(const QRect& over, const QSize& size, const QMargins& frame, const QRect& room);

// What a window's frame takes around the place that the program asks for its contents as the window is mapped: the
// frame where the window manager puts the contents there, and all of its width and height below and to the right where
// it puts the frame's top left corner there.
QMargins FrameAroundThePlaceAsked(const QMargins& frame, Framing framing, bool mapped);

// What a title bar needs to show `title` whole, with its buttons beside it, in the window's `font`; at most `most`.
int CaptionWidth(const QString& title, const QFont& font, int most);

}  // namespace tarvo
