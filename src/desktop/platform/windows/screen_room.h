// What keeps a form within a small or magnified screen: its contents scroll rather than running off the edge, and the
// buttons that close it stay in view. Where a window stands is its placement's (window_placement.h).
#pragma once

#include <QScrollArea>

namespace tarvo {

// A frameless scroll area that asks for all the room its contents would like, so that nothing changes where the room
// is there; its scroll bars only show where it is not. The control that gets the focus is scrolled into view.
class ScrollingPanel : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollingPanel(QWidget* contents);

  QSize sizeHint() const override;
};

}  // namespace tarvo
