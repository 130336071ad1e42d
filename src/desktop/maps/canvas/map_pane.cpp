/*
 * Lays out a square picture with its ruler coordinates beside and beneath it. A resize fits the
 * largest square that leaves room for two margins measured from the font, while a new view
 * rescales the picture and rewrites the labels. Both end by thinning out the labels, since whether
 * they fit depends on the spacing of the lines as well as on the length of the texts.
 */
#include "desktop/maps/canvas/map_pane.h"

#include "desktop/platform/windows/forms.h"
#include "engine/base/number_text.h"

namespace tarvo {
namespace {

constexpr int kGap = 4;
constexpr int kSmallestSide = 300;

// Shows every label where each keeps a gap from the next; else every other one, and so on.
void SpaceOut(const std::array<QLabel*, kRulerLines>& labels, int spacing, bool across) {
  int extent = 0;
  for (const QLabel* label : labels) {
    const QSize size = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    extent = std::max(extent, across ? size.width() : size.height());
  }
  int step = 1;
  while (step < kRulerLines && step * spacing < extent + kGap) step *= 2;
  // The middle line is kept, so that the labels stay where the picture is balanced.
  for (int line = 0; line < kRulerLines; ++line) labels[line]->setVisible((line - kRulerLines / 2) % step == 0);
}

}  // namespace

MapPane::MapPane() : picture_(new Picture("Picture1", this)), border_(new QFrame(this)) {
  // The margins are measured in this font, so it must be set before WidthFor is called below.
  setFont(picture_->font());
  setMinimumSize(WidthFor(kSmallestSide), kSmallestSide);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  border_->setFrameShape(QFrame::StyledPanel);
  // Created after the picture, the frame would otherwise lie over it.
  border_->lower();
  for (int line = 0; line < kRulerLines; ++line) {
    latitudes_[line] = Named<QLabel>(Element("lblGrid", line), this);
    latitudes_[line]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    longitudes_[line] = Named<QLabel>(Element("lblGrid", kRulerLines + line), this);
    longitudes_[line]->setAlignment(Qt::AlignCenter);
  }
}

void MapPane::ShowView(const MapView& view, bool ruler) {
  // An unframed view leaves the picture at its former scale and blanks the coordinates.
  if (view.IsFramed()) picture_->SetScale(view.At(0, 0), view.At(1, 1));
  const bool shown = ruler && view.IsFramed();
  for (int line = 0; line < kRulerLines; ++line) {
    const QPointF crossing = RulerCrossing(view, line + 1);
    latitudes_[line]->setText(shown ? ShortText(float(crossing.y())) : QString());
    longitudes_[line]->setText(shown ? ShortText(float(crossing.x())) : QString());
  }
  SpaceLabels();
}

void MapPane::SpaceLabels() {
  const int spacing = border_->width() / (kRulerLines + 1);
  SpaceOut(latitudes_, spacing, false);
  SpaceOut(longitudes_, spacing, true);
}

int MapPane::LeftMargin() const { return fontMetrics().horizontalAdvance("-88.88888") + 2 * kGap; }

int MapPane::BottomMargin() const { return fontMetrics().height() + kGap; }

void MapPane::resizeEvent(QResizeEvent*) {
  const int left = LeftMargin(), bottom = BottomMargin();
  const int side = std::min(width() - left, height() - bottom);
  border_->setGeometry(left, 0, side, side);
  // One pixel less on each side keeps the frame visible round the picture.
  picture_->setGeometry(border_->geometry().adjusted(1, 1, -1, -1));
  for (int line = 0; line < kRulerLines; ++line) {
    const int along = side * (line + 1) / (kRulerLines + 1);
    latitudes_[line]->setGeometry(0, along - bottom / 2, left - kGap, bottom);
    longitudes_[line]->setGeometry(left + along - left / 2, side, left, bottom);
  }
  SpaceLabels();
}

}  // namespace tarvo
