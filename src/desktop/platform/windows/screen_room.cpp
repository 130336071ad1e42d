#include "desktop/platform/windows/screen_room.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>

namespace tarvo {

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
