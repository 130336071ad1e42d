/*
 * Draws shapes and texts given in user coordinates by turning them into pixels and passing them to
 * a QPainter. Most shapes are first tested against the picture's bounds, which saves work on
 * zoomed maps. Pen, brush and smoothing persist in the painter between calls, so the drawing
 * methods set what they depend on. Circles are drawn once per look and then copied from a cache.
 */
#include "desktop/platform/picture_painter.h"

#include <cmath>

namespace tarvo {
namespace {

// Whole pixels keep symbols and texts sharp, and all of one size.
QPointF Snapped(QPointF pixel) { return {std::round(pixel.x()), std::round(pixel.y())}; }

// Compares bounding boxes, edges included, so a slanting line may pass without touching the
// picture. An upright line has a box of no width and still passes, which QRectF::intersects would
// refuse.
bool MayShow(const QRectF& pixels, const PictureScale& scale) {
  return pixels.right() >= 0 && pixels.bottom() >= 0 && pixels.left() <= scale.pixels.width() &&
         pixels.top() <= scale.pixels.height();
}

}  // namespace

PicturePainter::PicturePainter(QPaintDevice* device, const PictureScale& scale, const QFont& font)
    : painter_(device), scale_(scale) {
  painter_.setFont(font);
}

QPointF PicturePainter::Moved(QPointF point, double right, double down) const {
  return scale_.ToUser(scale_.ToPixel(point) + QPointF(right, down));
}

void PicturePainter::SetPen(const Pen& pen, bool smooth) {
  painter_.setRenderHint(QPainter::Antialiasing, smooth);
  painter_.setPen(QPen(QColor(pen.color), pen.width, pen.style, Qt::SquareCap, Qt::MiterJoin));
}

void PicturePainter::Line(QPointF from, QPointF to, const Pen& pen) {
  // Level and upright lines stay sharp without smoothing; slanting ones would look jagged.
  SetPen(pen, from.x() != to.x() && from.y() != to.y());
  painter_.drawLine(scale_.ToPixel(from), scale_.ToPixel(to));
}

void PicturePainter::Lines(std::span<const QPointF> ends, const Pen& pen) {
  std::vector<QLineF> lines;
  // Takes points in pairs: of five points, 0-1 and 2-3 become lines and the last is ignored.
  for (std::size_t end = 1; end < ends.size(); end += 2) {
    const QLineF line(scale_.ToPixel(ends[end - 1]), scale_.ToPixel(ends[end]));
    if (MayShow(QRectF(line.p1(), line.p2()).normalized(), scale_)) lines.push_back(line);
  }
  SetPen(pen, false);
  painter_.drawLines(lines.data(), int(lines.size()));
}

void PicturePainter::Box(QPointF corner, QPointF opposite, const Pen& outline, std::optional<Rgb> fill) {
  const QRectF box = QRectF(scale_.ToPixel(corner), scale_.ToPixel(opposite)).normalized();
  if (!MayShow(box, scale_)) return;
  SetPen(outline, false);
  // An empty brush has to be set as well, or the fill of an earlier box would be used again.
  painter_.setBrush(fill ? QBrush(QColor(*fill)) : QBrush());
  // Rounds the size apart from the corner, so equal boxes stay equal: a width of 10.4 gives 10
  // anywhere, while rounding both edges could give 11.
  painter_.drawRect(QRectF(Snapped(box.topLeft()), QSizeF(std::round(box.width()), std::round(box.height()))));
}

void PicturePainter::Veil(QPointF corner, QPointF opposite) {
  painter_.fillRect(QRectF(scale_.ToPixel(corner), scale_.ToPixel(opposite)).toRect(), QColor(255, 255, 255, 225));
}

void PicturePainter::Circle(QPointF centre, double radius, Rgb outline, Rgb fill) {
  const QPixmap& stamp = CircleStamp(radius, outline, fill);
  QRectF place({}, stamp.deviceIndependentSize());
  place.moveCenter(scale_.ToPixel(centre));
  if (MayShow(place, scale_)) painter_.drawPixmap(Snapped(place.topLeft()), stamp);
}

// Pictures hold thousands of like circles, and copying one is ten times as fast as drawing it.
const QPixmap& PicturePainter::CircleStamp(double radius, Rgb outline, Rgb fill) {
  // A first request inserts a null pixmap, which marks the stamp as still to be drawn. References
  // into a std::map survive later insertions.
  QPixmap& stamp = circles_[{radius, outline, fill}];
  if (!stamp.isNull()) return stamp;
  const double ratio = painter_.device()->devicePixelRatio();
  // Two pixels more than the diameter leave room for the outline. Radius 4 at ratio 1.5 gives (8 +
  // 2) * 1.5 = 15 device pixels, with the centre at 15 / 3 = 5.
  const int side = int(std::ceil((2 * radius + 2) * ratio));
  stamp = QPixmap(side, side);
  stamp.setDevicePixelRatio(ratio);
  stamp.fill(Qt::transparent);
  QPainter painter(&stamp);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(outline));
  painter.setBrush(QColor(fill));
  painter.drawEllipse(QPointF(side, side) / (2 * ratio), radius, radius);
  return stamp;
}

void PicturePainter::Text(QPointF topLeft, const QString& text, Rgb color) {
  const QFontMetrics metrics = painter_.fontMetrics();
  const QPointF corner = Snapped(scale_.ToPixel(topLeft));
  // Allows one line height per character instead of measuring the text: 5 characters at height 14
  // count as 70 wide.
  if (!MayShow(QRectF(corner, QSizeF(double(text.size()) * metrics.height(), metrics.height())), scale_)) return;
  painter_.setPen(QColor(color));
  // drawText takes the baseline, which lies one ascent below the top.
  painter_.drawText(corner + QPointF(0, metrics.ascent()), text);
}

void PicturePainter::HaloedText(QPointF topLeft, const QString& text, Rgb color) {
  // Four white copies, one pixel off to each side, go first so that the colored text lies on top.
  for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
    Text(Moved(topLeft, step.x(), step.y()), text, kWhite);
  Text(topLeft, text, color);
}

double PicturePainter::TextHeight() const { return painter_.fontMetrics().height(); }

double PicturePainter::TextWidth(const QString& text) const { return painter_.fontMetrics().horizontalAdvance(text); }

}  // namespace tarvo
