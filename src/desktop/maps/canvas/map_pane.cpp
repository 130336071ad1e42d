#include "desktop/maps/canvas/map_pane.h"

#include "desktop/platform/forms.h"
#include "engine/base/number_text.h"

namespace tarvo {
namespace {

constexpr int kGap = 4;
constexpr int kSmallestSide = 300;

}  // namespace

MapPane::MapPane() : picture_(new Picture("Picture1", this)), border_(new QFrame(this)) {
  setFont(picture_->font());
  setMinimumSize(WidthFor(kSmallestSide), kSmallestSide);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  border_->setFrameShape(QFrame::StyledPanel);
  border_->lower();
  for (int line = 0; line < kRulerLines; ++line) {
    latitudes_[line] = Named<QLabel>(Element("lblGrid", line), this);
    latitudes_[line]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    longitudes_[line] = Named<QLabel>(Element("lblGrid", kRulerLines + line), this);
    longitudes_[line]->setAlignment(Qt::AlignCenter);
  }
}

void MapPane::ShowView(const MapView& view, bool ruler) {
  if (view.IsFramed()) picture_->SetScale(view.At(0, 0), view.At(1, 1));
  const bool shown = ruler && view.IsFramed();
  for (int line = 0; line < kRulerLines; ++line) {
    const QPointF crossing = RulerCrossing(view, line + 1);
    latitudes_[line]->setText(shown ? ShortText(float(crossing.y())) : QString());
    longitudes_[line]->setText(shown ? ShortText(float(crossing.x())) : QString());
  }
}

int MapPane::LeftMargin() const { return fontMetrics().horizontalAdvance("-88.88888") + 2 * kGap; }

int MapPane::BottomMargin() const { return fontMetrics().height() + kGap; }

void MapPane::resizeEvent(QResizeEvent*) {
  const int left = LeftMargin(), bottom = BottomMargin();
  const int side = std::min(width() - left, height() - bottom);
  border_->setGeometry(left, 0, side, side);
  picture_->setGeometry(border_->geometry().adjusted(1, 1, -1, -1));
  for (int line = 0; line < kRulerLines; ++line) {
    const int along = side * (line + 1) / (kRulerLines + 1);
    latitudes_[line]->setGeometry(0, along - bottom / 2, left - kGap, bottom);
    longitudes_[line]->setGeometry(left + along - left / 2, side, left, bottom);
  }
}

}  // namespace tarvo
