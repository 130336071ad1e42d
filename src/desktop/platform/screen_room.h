// Keeps windows within the screen that shows them: on a small or magnified screen a form scrolls rather than
// running off the edge, and the buttons that close it stay in view.
#pragma once

#include <QScrollArea>

namespace tarvo {

// The part of the available screen that a window's contents may take: less its frame, and less the title bar and
// borders that other windows have when its own are not yet known.
QRect RoomFor(const QWidget& window);

// Whether the contents could not shrink into the room.
bool OverflowsRoom(const QWidget& window);

// Bounds the window's size and least size to the room. A window that has been placed is moved into it.
void KeepWithinRoom(QWidget& window);

// A frameless scroll area that asks for all the room its contents would like, so that nothing changes where the room
// is there; its scroll bars only show where it is not. The control that gets the focus is scrolled into view.
class ScrollingPanel : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollingPanel(QWidget* contents);

  QSize sizeHint() const override;
};

}  // namespace tarvo
