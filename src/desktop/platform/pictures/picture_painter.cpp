/*
 * Turns user coordinates into pixels and draws with a QPainter, leaving out what lies off the
 * picture. Lines are also cut short when they run far beyond it. Circles and the white halos of
 * characters are drawn once as pixmaps and then copied; both caches last as long as the painter,
 * but a change of font empties the halos. For readable text, Halo goes first and Text over it at
 * the same place.
 */
#include "desktop/platform/pictures/picture_painter.h"

#include <cmath>

namespace tarvo {
namespace {

// A line is dropped when even its nearer end leads to a reach of this size.
constexpr double kFarthestPixel = 1e8;
constexpr int kHaloReach = 2;  // Pixels.

// Whole pixels keep symbols and texts sharp, and all of one size.
QPointF Snapped(QPointF pixel) { return {std::round(pixel.x()), std::round(pixel.y())}; }

// Tests bounding boxes with the edges included, so lines without width or height can pass. A
// coordinate that is not a number fails the comparisons.
bool MayShow(const QRectF& pixels, const PictureScale& scale) {
  return pixels.right() >= 0 && pixels.bottom() >= 0 && pixels.left() <= scale.pixels.width() &&
         pixels.top() <= scale.pixels.height();
}

// The line in pixels, cut to the picture's surroundings: a stray coordinate would otherwise ask for billions of dashes.
std::optional<QLineF> VisiblePart(QPointF from, QPointF to, const PictureScale& scale) {
  QPointF start = scale.ToPixel(from), end = scale.ToPixel(to);
  if (!MayShow(QRectF(start, end).normalized(), scale)) return std::nullopt;
  // Puts the end nearer to the pixel origin first, since the cut is measured from there.
  if (end.manhattanLength() < start.manhattanLength()) std::swap(start, end);
  // Beyond any point of the picture as seen from start, so the cut itself cannot show. At 200 by
  // 100 pixels, a start at (10, 10) gives 20 + 600 = 620; an end at (1000010, 10) is then cut back
  // to 2 * 620 from the start, at (1250, 10).
  const double reach = start.manhattanLength() + 2 * (scale.pixels.width() + scale.pixels.height());
  // Negated so that a reach that is not a number is refused too.
  if (!(reach < kFarthestPixel)) return std::nullopt;
  const double length = (end - start).manhattanLength();
  return QLineF(start, length > 2 * reach ? start + (end - start) * (2 * reach / length) : end);
}

}  // namespace

PicturePainter::PicturePainter(QPaintDevice* device, const PictureScale& scale, const QFont& font)
    : painter_(device), scale_(scale) {
  painter_.setFont(font);
}

QPointF PicturePainter::Moved(QPointF point, double right, double down) const {
  // The detour through pixels keeps the shift equal at every zoom. With the default corners over
  // 200 by 100 pixels, (0.5, 0.5) moved by 10 and 10 goes from pixel (100, 50) to (110, 60), which
  // is (0.55, 0.4).
  return scale_.ToUser(scale_.ToPixel(point) + QPointF(right, down));
}

void PicturePainter::SetPen(const Pen& pen, bool smooth) {
  painter_.setRenderHint(QPainter::Antialiasing, smooth);
  // On a dense screen, square caps would close the gaps between dots.
  const Qt::PenCapStyle cap = pen.style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap;
  painter_.setPen(QPen(QColor(pen.color), pen.width, pen.style, cap, Qt::MiterJoin));
}

void PicturePainter::Line(QPointF from, QPointF to, const Pen& pen) {
  SetPen(pen, from.x() != to.x() && from.y() != to.y());
  if (const auto line = VisiblePart(from, to, scale_)) painter_.drawLine(*line);
}

// The count is of lines whose bounding boxes met the picture. A last point without a partner is
// ignored.
int PicturePainter::Lines(std::span<const QPointF> ends, const Pen& pen, bool smooth) {
  std::vector<QLineF> lines;
  for (std::size_t end = 1; end < ends.size(); end += 2)
    if (const auto line = VisiblePart(ends[end - 1], ends[end], scale_)) lines.push_back(*line);
  SetPen(pen, smooth);
  painter_.drawLines(lines.data(), int(lines.size()));
  return int(lines.size());
}

void PicturePainter::Box(QPointF corner, QPointF opposite, const Pen& outline, std::optional<Rgb> fill) {
  const QRectF box = QRectF(scale_.ToPixel(corner), scale_.ToPixel(opposite)).normalized();
  if (!MayShow(box, scale_)) return;
  SetPen(outline, false);
  painter_.setBrush(fill ? QBrush(QColor(*fill)) : QBrush());
  // Corner and size are rounded separately, so boxes of one size look alike wherever they fall.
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

QPixmap PicturePainter::BlankStamp(QSizeF size) const {
  const double ratio = painter_.device()->devicePixelRatio();
  // Rounded up so that nothing is cut off: 10 units at ratio 1.25 make 13 device pixels, or 10.4
  // units. Callers that centre something must therefore use the stamp's own size, not the one they
  // asked for.
  QPixmap stamp(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
  stamp.setDevicePixelRatio(ratio);
  stamp.fill(Qt::transparent);
  return stamp;
}

// Pictures hold thousands of like circles, and copying one is ten times as fast as drawing it.
const QPixmap& PicturePainter::CircleStamp(double radius, Rgb outline, Rgb fill) {
  // Null marks a look that has not been drawn yet; the reference stays valid as the map grows.
  QPixmap& stamp = circles_[{radius, outline, fill}];
  if (!stamp.isNull()) return stamp;
  stamp = BlankStamp({2 * radius + 2, 2 * radius + 2});
  QPainter painter(&stamp);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(outline));
  painter.setBrush(QColor(fill));
  painter.drawEllipse(QRectF({}, stamp.deviceIndependentSize()).center(), radius, radius);
  return stamp;
}

// In pixels; nothing for a text that lies off the picture.
std::optional<QPointF> PicturePainter::TextCorner(QPointF topLeft, const QString& text) const {
  const QPointF corner = Snapped(scale_.ToPixel(topLeft));
  // A cheap bound of one line height per character, so that texts far off are dropped without
  // being measured.
  const QSizeF largest = QSizeF(double(text.size()), 1) * TextHeight();
  return MayShow(QRectF(corner, largest), scale_) ? std::optional(corner) : std::nullopt;
}

void PicturePainter::Text(QPointF topLeft, const QString& text, Rgb color, double opacity) {
  const std::optional<QPointF> corner = TextCorner(topLeft, text);
  if (!corner) return;
  QColor ink(color);
  ink.setAlphaF(float(opacity));
  painter_.setPen(ink);
  painter_.drawText(*corner + QPointF(0, painter_.fontMetrics().ascent()), text);
}

void PicturePainter::Halo(QPointF topLeft, const QString& text) {
  const std::optional<QPointF> corner = TextCorner(topLeft, text);
  if (!corner) return;
  const QFontMetricsF metrics(painter_.fontMetrics());
  // The stamps have a margin of kHaloReach, so starting that much up and left puts the characters
  // where Text draws them.
  QPointF place = *corner - QPointF(kHaloReach, kHaloReach);
  for (const QChar character : text) {
    painter_.drawPixmap(Snapped(place), HaloStamp(character));
    // The place is kept unrounded, so errors do not add up: advances of 6.4 put stamps at 0, 6 and
    // 13 pixels from a whole start, not at 0, 6 and 12.
    place.rx() += metrics.horizontalAdvance(character);
  }
}

const QPixmap& PicturePainter::HaloStamp(QChar character) {
  QPixmap& stamp = halos_[character];
  if (!stamp.isNull()) return stamp;
  // The margin is added on all sides: a character of 6 by 13 gets a stamp of 10 by 17.
  stamp = BlankStamp(QSizeF(TextWidth(character), TextHeight()).grownBy(QMarginsF() + kHaloReach));
  QPainter painter(&stamp);
  painter.setFont(Font());
  painter.setPen(Qt::white);
  const QPoint base(kHaloReach, kHaloReach + painter_.fontMetrics().ascent());
  // Draws the character at the 13 whole offsets within a circle of radius 2. Offset (1, 1) counts,
  // as 1 + 1 <= 4, but (2, 1) does not, as 4 + 1 > 4; this rounds the halo's corners.
  for (int x = -kHaloReach; x <= kHaloReach; ++x)
    for (int y = -kHaloReach; y <= kHaloReach; ++y)
      if (x * x + y * y <= kHaloReach * kHaloReach) painter.drawText(base + QPoint(x, y), QString(character));
  return stamp;
}

void PicturePainter::SetFont(const QFont& font) {
  painter_.setFont(font);
  // These stamps show the former font; circles do not depend on it and stay.
  halos_.clear();
}

double PicturePainter::TextHeight() const { return painter_.fontMetrics().height(); }

// Character by character: kerning is not worth laying out each of many thousand texts twice.
double PicturePainter::TextWidth(const QString& text) const {
  // The same advances that Halo steps by, so the width matches the halo's length.
  const QFontMetricsF metrics(painter_.fontMetrics());
  double width = 0;
  for (const QChar character : text) width += metrics.horizontalAdvance(character);
  return width;
}

}  // namespace tarvo
