// Keeps windows within the screen that shows them: on a small or magnified screen a form scrolls rather than
// running off the edge, and the buttons that close it stay in view.
#pragma once

#include <QDialog>
#include <QScrollArea>
#include <functional>

namespace tarvo {

// The part of the available screen that a window's contents may take: less its frame, and less the title bar and
// borders that other windows have when its own are not yet known.
QRect RoomFor(const QWidget& window);

// Whether the contents could not shrink into the room.
bool OverflowsRoom(const QWidget& window);

// Bounds the window's size and least size to the room; a window that has been placed is moved into it. It is fitted
// again once its window manager has framed it, and whenever that frame changes: never in answer to its own moves.
void KeepWithinRoom(QWidget& window);

// For a dialog as it is shown, before the window manager sees it: bounds it to the room before it centres itself over
// its parent, and moves it into the room once it has. `centre` is the dialog's own showing, which places it.
void ShowWithinRoom(QDialog& dialog, const std::function<void()>& centre);

// A frameless scroll area that asks for all the room its contents would like, so that nothing changes where the room
// is there; its scroll bars only show where it is not. The control that gets the focus is scrolled into view.
class ScrollingPanel : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollingPanel(QWidget* contents);

  QSize sizeHint() const override;
};

}  // namespace tarvo
