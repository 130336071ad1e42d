// The street map of one view, drawn once into an image that every later painting of the map copies.
// A drawing that takes long goes on from the event loop, so the window stays alive and can stop it.
#pragma once

#include <QImage>
#include <QTimer>

#include "desktop/platform/pictures/picture.h"
#include "engine/maps/street_drawing.h"

namespace tarvo {

inline constexpr PerLayer<Pen> kLayerPens{{{{0xFF6060, 3},
                                            {0x3075FF, 2},
                                            {0x787878, 2},
                                            {0x909090, 1},
                                            {0x909090, 1, Qt::DashDotLine},
                                            {0x60CBFF, 1},
                                            {0xB4B4B4, 5}}}};

class StreetImage : public QObject {
  Q_OBJECT

 public:
  StreetImage();

  // Replaces the image, and any drawing that is still going on. `picture` gives the size and the scale.
  void Draw(StreetDrawing drawing, const Picture& picture);

  // Keeps what has been drawn so far.
  void Stop();
  void Clear();

  bool MapDrawing() const { return drawing_.has_value(); }
  const QImage& Image() const { return image_; }

 signals:
  void Changed();

 private:
  void DrawForAWhile();
  void ReportProblems();

  std::optional<StreetDrawing> drawing_;
  PictureScale scale_;
  QImage image_;
  PerLayer<int> segmentsShown_;
  QTimer resume_, progress_;
  QList<LayerProblem> problems_;
  bool reporting_ = false;
};

}  // namespace tarvo
