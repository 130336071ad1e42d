// The square picture of a map window, with the ruler's coordinates to the left of it and under it.
#pragma once

#include <QLabel>
#include <array>

#include "desktop/platform/pictures/picture.h"
#include "engine/maps/map_view.h"

namespace tarvo {

class MapPane : public QWidget {
 public:
  MapPane();

  Picture& Picture1() const { return *picture_; }

  // Scales the picture; the coordinates are blank without `ruler`.
  void ShowView(const MapView& view, bool ruler);

  // The width at which the picture fills a pane of that height.
  int WidthFor(int height) const { return height - BottomMargin() + LeftMargin(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SpaceLabels();
  int LeftMargin() const;
  int BottomMargin() const;

  Picture* picture_;
  QFrame* border_;
  std::array<QLabel*, kRulerLines> latitudes_, longitudes_;
};

}  // namespace tarvo
