// Drawing in a user scale. Places are in the user's units, with y growing upwards; pens, radii and texts are
// in pixels, so they keep their size at every zoom.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <map>
#include <optional>
#include <span>

#include "engine/sheet/format.h"

namespace tarvo {

// The user coordinates of a picture's top-left and bottom-right corners, laid over its size in pixels.
struct PictureScale {
  QPointF topLeft{0, 1};
  QPointF bottomRight{1, 0};
  QSizeF pixels{1, 1};

  QPointF ToPixel(QPointF point) const {
    return {(point.x() - topLeft.x()) / (bottomRight.x() - topLeft.x()) * pixels.width(),
            (point.y() - topLeft.y()) / (bottomRight.y() - topLeft.y()) * pixels.height()};
  }
  QPointF ToUser(QPointF pixel) const {
    return {topLeft.x() + pixel.x() / pixels.width() * (bottomRight.x() - topLeft.x()),
            topLeft.y() + pixel.y() / pixels.height() * (bottomRight.y() - topLeft.y())};
  }

  bool operator==(const PictureScale&) const = default;
};

struct Pen {
  Rgb color = kBlack;
  int width = 1;
  Qt::PenStyle style = Qt::SolidLine;
};

class PicturePainter {
 public:
  PicturePainter(QPaintDevice* device, const PictureScale& scale, const QFont& font);

  const PictureScale& Scale() const { return scale_; }

  // The point that lies so many pixels to the right of `point` and below it.
  QPointF Moved(QPointF point, double right, double down) const;

  void Line(QPointF from, QPointF to, const Pen& pen);
  void Box(QPointF corner, QPointF opposite, const Pen& outline, std::optional<Rgb> fill = {});
  void Circle(QPointF centre, double radius, Rgb outline, Rgb fill);

  // Fades what lies in a box, so that a text can be read over it.
  void Veil(QPointF corner, QPointF opposite);

  // A great many lines at once, each from an even-numbered point to the next. Smoothing more than doubles
  // the time. Returns how many lay on the picture.
  int Lines(std::span<const QPointF> ends, const Pen& pen, bool smooth);

  // One line of text, on a transparent ground.
  void Text(QPointF topLeft, const QString& text, Rgb color, double opacity = 1);

  // Whitens the outlines of a text's characters, so that it can then be read over anything.
  void Halo(QPointF topLeft, const QString& text);

  void SetFont(const QFont& font);
  QFont Font() const { return painter_.font(); }
  double TextHeight() const;  // In pixels.
  double TextWidth(const QString& text) const;

  // An image of the picture's own size, such as a background that is costly to draw.
  void Backdrop(const QImage& image) { painter_.drawImage(0, 0, image); }

 private:
  void SetPen(const Pen& pen, bool smooth);
  std::optional<QPointF> TextCorner(QPointF topLeft, const QString& text) const;
  QPixmap BlankStamp(QSizeF size) const;
  const QPixmap& CircleStamp(double radius, Rgb outline, Rgb fill);
  const QPixmap& HaloStamp(QChar character);

  QPainter painter_;
  PictureScale scale_;
  std::map<std::tuple<double, Rgb, Rgb>, QPixmap> circles_;
  std::map<QChar, QPixmap> halos_;
};

}  // namespace tarvo
