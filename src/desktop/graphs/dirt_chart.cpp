/*
 * Draws points in a frame of four quadrants and finds room for their labels. Show takes in new
 * values, sets the scale and calls PlaceLabels, which runs again after a resize because room is
 * measured in pixels. Places are kept in the chart's units and converted through Scale(). A dot's
 * index in dots_ also finds its entries in beside_, shown_ and moved_, so these must change
 * together. Dragged places are laid over the found ones in LabelPlaces, which drawing and the
 * mouse handlers share.
 */
#include "desktop/graphs/dirt_chart.h"

#include <QMouseEvent>

#include "engine/analysis/dirt_labels.h"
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

// Corners count down from the top while the chart's y grows upwards, so y runs from max to min:
// {1, 0} gives x.max and y.max.
QPointF CornerOf(const DirtFrame& frame, QPointF corner) {
  return {std::lerp(frame.x.min, frame.x.max, corner.x()), std::lerp(frame.y.max, frame.y.min, corner.y())};
}

QFont Sized(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

// The pixels of a text whose `anchor` goes to `pixel`, with a gap left at its edges.
QRectF TextBox(const QFont& font, const QString& text, QPointF pixel, QPointF anchor) {
  // For a text 40 pixels wide, anchor 0 starts it 3 pixels right of the point, 0.5 centres it at
  // -20, and 1 starts it at -43 so that it ends 3 pixels short. The height works the same way.
  const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, text);
  return {
      pixel + QPointF(kGap - anchor.x() * (size.width() + 2 * kGap), kGap - anchor.y() * (size.height() + 2 * kGap)),
      size};
}

void Write(PicturePainter& painter, const QString& text, QPointF place, QPointF anchor, Rgb color = kBlack) {
  // Measured with the painter's current font, so SetFont has to come before Write.
  const QRectF box = TextBox(painter.Font(), text, painter.Scale().ToPixel(place), anchor);
  painter.Text(painter.Scale().ToUser(box.topLeft()), text, color);
}

// The whole label; then, while a few of its letters stay, its name cut short with the key kept; then the key alone.
std::vector<QString> FormsOf(const DirtPoint& point, const QFontMetricsF& metrics) {
  constexpr int kFewestLetters = 4;
  const QString tail = point.key.isEmpty() ? QString() : kKeyDash + point.key;
  // Without a key the tail is empty and nothing is chopped off.
  const QString name = point.DVLabel.endsWith(tail) ? point.DVLabel.chopped(tail.size()) : point.DVLabel;
  std::vector<QString> forms{point.DVLabel};
  const double whole = metrics.horizontalAdvance(name);
  // A name 80 pixels wide is tried at 60 and then at 40.
  for (const double part : {0.75, 0.5}) {
    const QString cut = metrics.elidedText(name, Qt::ElideRight, whole * part);
    // The ellipsis counts as a letter here. A cut that repeats the form before it is dropped.
    if (cut.size() > kFewestLetters && cut + tail != forms.back()) forms.push_back(cut + tail);
  }
  if (!point.key.isEmpty()) forms.push_back(point.key);
  return forms;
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
  // Only points with a dot get an index and a label, but the frame below is scaled from all the
  // points.
  std::ranges::copy_if(values.points, std::back_inserter(dots_), &DirtPoint::HasDot);
  frame_ = ScaleDirtValue(values.points);
  // Old moves refer to dots by index and would shift the labels of other points in the new values.
  moved_.clear();
  ForgetMove();
  SetMoveMode(false);
  const auto& [x, y] = frame_;
  // Leaves one grid step around the frame for the numbers and titles, with the larger y at the
  // top.
  SetScale({x.min - x.step, y.max + y.step}, {x.max + x.step, y.min - y.step});
  PlaceLabels();
}

// Spots are found as if no label had been moved, so that moving one leaves the others where they are.
void DirtChart::PlaceLabels() {
  // Works in pixels throughout, as text sizes are fixed there, and converts only the resulting
  // places to units.
  const double radius = DotRadius();
  const QFontMetricsF metrics(font());
  LabelRoom room{.frame = FrameBox(), .clearance = radius + kGap, .spacing = metrics.horizontalAdvance(u' ')};
  // The quadrant words, axis titles and all the dots are taken before the first label is placed,
  // so a label also keeps off the dots of others.
  room.taken << WordBoxes();
  for (const DirtPoint& dot : dots_)
    room.taken << QRectF(Scale().ToPixel(PlaceOf(dot)), QSizeF(0, 0)).adjusted(-radius, -radius, radius, radius);

  // Kept in step with labels, so that the form chosen for a label can be turned back into its
  // text.
  std::vector<std::vector<QString>> forms;
  std::vector<DirtLabel> labels;
  for (const DirtPoint& dot : dots_) {
    forms.push_back(FormsOf(dot, metrics));
    DirtLabel& label = labels.emplace_back(DirtLabel{.dot = Scale().ToPixel(PlaceOf(dot))});
    for (const QString& form : forms.back())
      label.forms.emplace_back(metrics.horizontalAdvance(form), metrics.height());
  }
  beside_.clear();
  shown_.clear();
  // Counts on one result for each dot, in the order of dots_. A label without room gets an empty
  // text but keeps its entry, or later indexes would slip.
  for (std::size_t dot = 0; const std::optional<PlacedLabel>& placed : PlaceDirtLabels(labels, room)) {
    beside_.push_back(placed ? Scale().ToUser(placed->box.topLeft()) : PlaceOf(dots_[dot]));
    shown_.push_back(placed ? forms[dot][placed->form] : QString());
    ++dot;
  }
}

QList<QRectF> DirtChart::WordBoxes() const {
  QList<QRectF> boxes;
  for (const auto& [word, corner] : kQuadrants)
    boxes << TextBox(Sized(font(), kQuadrantPixels), word, Scale().ToPixel(CornerOf(frame_, corner)), corner);
  for (const QRectF& title : AxisTitleBoxes()) boxes << title;
  return boxes;
}

std::vector<DirtChart::Word> DirtChart::AxisTitles() const {
  const auto& [x, y] = frame_;
  // Where the chart is short, the title under the frame rises so as to stay whole.
  const double textHeight = QFontMetricsF(font()).height() + kGap;
  // The height in units at which a line of text still fits above the bottom edge. Since y grows
  // upwards, the larger value below is the higher place.
  const double lowest = Scale().ToUser({0, height() - textHeight}).y();
  return {{"Operations", {x.min - x.step, (y.min + y.max) / 2}, {0, 0}},
          {"Dirt Value", {(x.min + x.max) / 2, std::max(y.min - 0.6 * y.step, lowest)}, {0.5, 0}}};
}

std::vector<QRectF> DirtChart::AxisTitleBoxes() const {
  std::vector<QRectF> boxes;
  for (const auto& [word, place, anchor] : AxisTitles())
    boxes.push_back(TextBox(font(), word, Scale().ToPixel(place), anchor));
  return boxes;
}

std::vector<QPointF> DirtChart::LabelPlaces() const {
  std::vector<QPointF> places = beside_;
  // A dragged place wins over the found one, also after a resize has found new ones.
  for (const auto& [dot, place] : moved_) places[dot] = place;
  return places;
}

std::vector<QRectF> DirtChart::LabelBoxes() const {
  const QFontMetricsF metrics(font());
  std::vector<QRectF> boxes;
  for (std::size_t dot = 0; const QPointF place : LabelPlaces()) {
    const QString& shown = shown_[dot++];
    if (!shown.isEmpty())
      boxes.emplace_back(Scale().ToPixel(place), QSizeF(metrics.horizontalAdvance(shown), metrics.height()));
  }
  return boxes;
}

QRectF DirtChart::FrameBox() const {
  const auto& [x, y] = frame_;
  return QRectF(Scale().ToPixel({x.min, y.max}), Scale().ToPixel({x.max, y.min})).normalized();
}

double DirtChart::DotRadius() const {
  // A frame 600 pixels wide gives dots with a radius of 4.
  return (Scale().ToPixel({frame_.x.max, 0}).x() - Scale().ToPixel({frame_.x.min, 0}).x()) / 150;
}

void DirtChart::DrawDirtValue(PicturePainter& painter) const {
  // Later steps cover earlier ones: the grid lies under the dots, and the dots under the labels.
  DrawGrid(painter);
  for (const DirtPoint& dot : dots_) painter.Circle(PlaceOf(dot), DotRadius(), kDotColor, kDotColor);
  for (std::size_t dot = 0; const QPointF place : LabelPlaces()) painter.Text(place, shown_[dot++], kBlack);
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
  // The frame and the quadrant lines come after the grid, so a grid line at the same place does
  // not hide them.
  painter.Box({x.min, y.max}, {x.max, y.min}, {kBlack});
  painter.Line({x.min, y.mid}, {x.max, y.mid}, {kQuadrantColor});
  painter.Line({x.mid, y.min}, {x.mid, y.max}, {kQuadrantColor});
}

void DirtChart::DrawWords(PicturePainter& painter) const {
  const auto& [x, y] = frame_;
  const double centre = (x.min + x.max) / 2;
  // Written before the font changes, because AxisTitleBoxes measures these titles in the chart's
  // own font.
  for (const auto& [word, place, anchor] : AxisTitles()) Write(painter, word, place, anchor);

  painter.SetFont(Sized(font(), kTitlePixels));
  Write(painter, title_, {centre, y.max + y.step}, {0.5, 0});

  // The same font as in WordBoxes; with another, labels would be kept off the wrong area.
  painter.SetFont(Sized(font(), kQuadrantPixels));
  for (const auto& [word, corner] : kQuadrants) Write(painter, word, CornerOf(frame_, corner), corner, kQuadrantColor);
}

void DirtChart::SetMoveMode(bool on) {
  moveMode_ = on;
  // Lets go of a label in mid-drag. Its move stays on record and can still be undone.
  holding_ = false;
}

bool DirtChart::UndoMove() {
  if (!lastMove_) return false;
  MoveLabel(lastMove_->dot, lastMove_->from);
  // Without this, a second undo would report success and change nothing.
  ForgetMove();
  return true;
}

void DirtChart::MoveLabel(std::size_t dot, QPointF place) {
  moved_[dot] = place;
  Refresh();
}

void DirtChart::mousePressEvent(QMouseEvent* event) {
  if (!moveMode_) return;
  const QPointF point = Scale().ToUser(event->position());
  const std::vector<QPointF> places = LabelPlaces();
  std::optional<std::size_t> nearest;
  for (std::size_t dot = 0; dot < places.size(); ++dot) {
    const auto distance = [&](std::size_t label) { return QLineF(places[label], point).length(); };
    // Skips labels that were left out, since they have no text to pick up. On a tie the lower
    // index stays.
    if (!shown_[dot].isEmpty() && (!nearest || distance(dot) < distance(*nearest))) nearest = dot;
  }
  // With no label shown, the last move remains the one to undo.
  if (!nearest) return;
  // Recorded at the press, so even a click without a drag replaces the move that can be undone.
  lastMove_ = {*nearest, places[*nearest]};
  holding_ = true;
}

void DirtChart::mouseMoveEvent(QMouseEvent* event) {
  // Both are checked because ForgetMove can clear the move while a label is still held.
  if (holding_ && lastMove_) MoveLabel(lastMove_->dot, Scale().ToUser(event->position()));
}

void DirtChart::mouseReleaseEvent(QMouseEvent* event) {
  // Takes the label to the point of release first; once holding_ is false it would no longer
  // follow.
  mouseMoveEvent(event);
  holding_ = false;
}

}  // namespace tarvo
