#include "desktop/graphs/dirt_chart.h"

#include <QMouseEvent>

#include "engine/base/number_text.h"

namespace tarvo {
namespace {

constexpr Rgb kGridColor = 0xC0C0C0, kQuadrantColor = 0xFF0000, kDotColor = 0x008000;
constexpr int kTitlePixels = 21, kQuadrantPixels = 13;
constexpr double kGap = 3;

QPointF PlaceOf(const DirtPoint& dot) { return {dot.DVValue, dot.DVOperations}; }

// Corners and anchors are in fractions of a rectangle, from its top left.
struct Quadrant {
  const char* word;
  QPointF corner;
};

constexpr Quadrant kQuadrants[] = {
    {"Leveraged", {0, 0}}, {"Good Situation", {1, 0}}, {"Vulnerable", {0, 1}}, {"Under Utilized", {1, 1}}};

QPointF CornerOf(const DirtFrame& frame, QPointF corner) {
  return {std::lerp(frame.x.min, frame.x.max, corner.x()), std::lerp(frame.y.max, frame.y.min, corner.y())};
}

QFont Sized(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

// The pixels of a text whose `anchor` goes to `pixel`, with a gap left at its edges.
QRectF TextBox(const QFont& font, const QString& text, QPointF pixel, QPointF anchor) {
  const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, text);
  return {
      pixel + QPointF(kGap - anchor.x() * (size.width() + 2 * kGap), kGap - anchor.y() * (size.height() + 2 * kGap)),
      size};
}

void Write(PicturePainter& painter, const QString& text, QPointF place, QPointF anchor, Rgb color = kBlack) {
  const QRectF box = TextBox(painter.Font(), text, painter.Scale().ToPixel(place), anchor);
  painter.Text(painter.Scale().ToUser(box.topLeft()), text, color);
}

double CommonArea(const QRectF& a, const QRectF& b) {
  return std::max(0.0, std::min(a.right(), b.right()) - std::max(a.left(), b.left())) *
         std::max(0.0, std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()));
}

// To the right of the dot, unless that is taken or off the picture and another spot round the dot is better.
QRectF SpotBeside(QPointF dot, double clearance, QSizeF size, const QRectF& picture, const QList<QRectF>& taken) {
  const double right = clearance, left = -clearance - size.width(), centred = -size.width() / 2;
  const double level = -size.height() / 2, above = -size.height();
  const QPointF offsets[] = {{right, level},
                             {left, level},
                             {right, above},
                             {right, 0},
                             {left, above},
                             {left, 0},
                             {centred, above - clearance},
                             {centred, clearance}};
  const auto spot = [&](QPointF offset) { return QRectF(dot + offset, size); };
  const QRectF around(dot + QPointF(left, above - clearance), dot - QPointF(left, above - clearance));
  std::vector<QRectF> near;
  std::ranges::copy_if(taken, std::back_inserter(near), [&](const QRectF& other) { return around.intersects(other); });
  const auto clash = [&](QPointF offset) {
    const QRectF label = spot(offset);
    if (!picture.contains(label)) return std::numeric_limits<double>::infinity();
    double covered = 0;
    for (const QRectF& other : near) covered += CommonArea(label, other);
    return covered;
  };
  std::vector<double> clashes;
  std::ranges::transform(offsets, std::back_inserter(clashes), clash);
  return spot(offsets[std::ranges::min_element(clashes) - clashes.begin()]);
}

}  // namespace

DirtChart::DirtChart() : Picture("Picture1") {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  SetScene([this](PicturePainter& painter) { DrawDirtValue(painter); });
  connect(this, &Picture::Resized, this, &DirtChart::PlaceLabels);
}

void DirtChart::Show(const DirtValues& values) {
  title_ = values.DVTitle;
  dots_.clear();
  std::ranges::copy_if(values.points, std::back_inserter(dots_), &DirtPoint::HasDot);
  frame_ = ScaleDirtValue(values.points);
  moved_.clear();
  ForgetMove();
  SetMoveMode(false);
  const auto& [x, y] = frame_;
  SetScale({x.min - x.step, y.max + y.step}, {x.max + x.step, y.min - y.step});
  PlaceLabels();
}

// Spots are found as if no label had been moved, so that moving one leaves the others where they are.
void DirtChart::PlaceLabels() {
  const double radius = DotRadius();
  QList<QRectF> taken;
  for (const auto& [word, corner] : kQuadrants)
    taken << TextBox(Sized(font(), kQuadrantPixels), word, Scale().ToPixel(CornerOf(frame_, corner)), corner);
  for (const DirtPoint& dot : dots_)
    taken << QRectF(Scale().ToPixel(PlaceOf(dot)), QSizeF(0, 0)).adjusted(-radius, -radius, radius, radius);

  beside_.clear();
  const QFontMetricsF metrics(font());
  for (const DirtPoint& dot : dots_) {
    const QSizeF size(metrics.horizontalAdvance(dot.DVLabel), metrics.height());
    taken << SpotBeside(Scale().ToPixel(PlaceOf(dot)), radius + kGap, size, rect(), taken);
    beside_.push_back(Scale().ToUser(taken.last().topLeft()));
  }
}

std::vector<QPointF> DirtChart::LabelPlaces() const {
  std::vector<QPointF> places = beside_;
  for (const auto& [dot, place] : moved_) places[dot] = place;
  return places;
}

double DirtChart::DotRadius() const {
  return (Scale().ToPixel({frame_.x.max, 0}).x() - Scale().ToPixel({frame_.x.min, 0}).x()) / 150;
}

void DirtChart::DrawDirtValue(PicturePainter& painter) const {
  DrawGrid(painter);
  for (const DirtPoint& dot : dots_) painter.Circle(PlaceOf(dot), DotRadius(), kDotColor, kDotColor);
  for (std::size_t dot = 0; const QPointF place : LabelPlaces()) painter.Text(place, dots_[dot++].DVLabel, kBlack);
  DrawWords(painter);
}

void DirtChart::DrawGrid(PicturePainter& painter) const {
  const auto& [x, y] = frame_;
  for (const double line : y.gridLines) {
    painter.Line({x.min, line}, {x.max, line}, {kGridColor});
    Write(painter, ShortText(line), {x.min, line}, {1, 0.5});
  }
  for (const double line : x.gridLines) {
    painter.Line({line, y.min}, {line, y.max}, {kGridColor});
    Write(painter, ShortText(line), {line, y.min}, {0.5, 0});
  }
  painter.Box({x.min, y.max}, {x.max, y.min}, {kBlack});
  painter.Line({x.min, y.mid}, {x.max, y.mid}, {kQuadrantColor});
  painter.Line({x.mid, y.min}, {x.mid, y.max}, {kQuadrantColor});
}

void DirtChart::DrawWords(PicturePainter& painter) const {
  const auto& [x, y] = frame_;
  const double centre = (x.min + x.max) / 2;
  Write(painter, "Operations", {x.min - x.step, (y.min + y.max) / 2}, {0, 0});
  Write(painter, "Dirt Value", {centre, y.min - 0.6 * y.step}, {0.5, 0});

  painter.SetFont(Sized(font(), kTitlePixels));
  Write(painter, title_, {centre, y.max + y.step}, {0.5, 0});

  painter.SetFont(Sized(font(), kQuadrantPixels));
  for (const auto& [word, corner] : kQuadrants) Write(painter, word, CornerOf(frame_, corner), corner, kQuadrantColor);
}

void DirtChart::SetMoveMode(bool on) {
  moveMode_ = on;
  holding_ = false;
}

bool DirtChart::UndoMove() {
  if (!lastMove_) return false;
  MoveLabel(lastMove_->dot, lastMove_->from);
  ForgetMove();
  return true;
}

void DirtChart::MoveLabel(std::size_t dot, QPointF place) {
  moved_[dot] = place;
  Refresh();
}

void DirtChart::mousePressEvent(QMouseEvent* event) {
  if (!moveMode_ || dots_.empty()) return;
  const QPointF point = Scale().ToUser(event->position());
  const std::vector<QPointF> places = LabelPlaces();
  const auto nearest =
      std::ranges::min_element(places, {}, [&](QPointF place) { return QLineF(place, point).length(); });
  lastMove_ = {static_cast<std::size_t>(nearest - places.begin()), *nearest};
  holding_ = true;
}

void DirtChart::mouseMoveEvent(QMouseEvent* event) {
  if (holding_ && lastMove_) MoveLabel(lastMove_->dot, Scale().ToUser(event->position()));
}

void DirtChart::mouseReleaseEvent(QMouseEvent* event) {
  mouseMoveEvent(event);
  holding_ = false;
}

}  // namespace tarvo
