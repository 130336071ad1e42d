// A pie between two columns of labels, each tied to its slice by a line.
#include <QPieSeries>
#include <QtMath>

#include "desktop/graphs/graph_scene.h"

namespace tarvo {
namespace {

constexpr int kRing = 1, kColoredLabels = 2;

// The small slices come last, and beside the pie their labels have the most room to spread.
constexpr double kStartAngle = 100;
constexpr double kSliver = 2;  // Degrees; a white border would wipe out a thinner slice.

// In radii of the pie.
constexpr double kExplosion = 0.12;
constexpr double kElbow = 1.15;
constexpr double kColumn = 1.3;

constexpr double kWidestColumn = 0.3;  // Of the plot.
constexpr double kGap = 4;
constexpr double kLeastPitch = 13;

// The unit vector from the centre through the middle of a slice.
QPointF Direction(const QPieSlice& slice) {
  const double angle = qDegreesToRadians(slice.startAngle() + slice.angleSpan() / 2);
  return {std::sin(angle), -std::cos(angle)};
}

// Moves ascending places at least `pitch` apart. A crowd spreads evenly both ways, as far as the limits allow.
QList<double> Spread(const QList<double>& wanted, double pitch, double top, double bottom) {
  const qsizetype count = wanted.size();
  QList<double> down = wanted, up = wanted, places;
  for (qsizetype i = 1; i < count; ++i) down[i] = std::max(down[i], down[i - 1] + pitch);
  for (qsizetype i = count - 2; i >= 0; --i) up[i] = std::min(up[i], up[i + 1] - pitch);
  for (qsizetype i = 0; i < count; ++i)
    places << std::min(std::max((down[i] + up[i]) / 2, top + i * pitch), bottom - (count - 1 - i) * pitch);
  return places;
}

QPieSeries* AddSlices(GraphScene& scene, const GraphSettings& settings) {
  auto* pie = new QPieSeries;
  pie->setPieStartAngle(kStartAngle);
  pie->setPieEndAngle(kStartAngle + 360);
  for (const double value : settings.sets.value(0).values) pie->append({}, std::max(value, 0.0));
  scene.Chart().addSeries(pie);
  for (int index = 0; QPieSlice * slice : pie->slices()) {
    slice->setColor(SeriesColor(index));
    slice->setBorderColor(slice->angleSpan() < kSliver ? SeriesColor(index) : Qt::white);
    slice->setExplodeDistanceFactor(kExplosion);
    slice->setExploded(settings.exploded.contains(index));
    QObject::connect(slice, &QPieSlice::clicked, &scene, [&scene, index] { emit scene.SliceClicked(index); });
    ++index;
  }
  return pie;
}

struct Callout {
  const QPieSlice* slice;
  QString text;
};

// The labels on one side of the pie, from the top. Where there is no room for all, the thinnest slices go without.
struct Column {
  double side;  // -1 left, 1 right.
  QList<Callout> callouts;
};

Column ColumnOn(double side, const QPieSeries& pie, const QStringList& labels, qsizetype room) {
  Column column{.side = side};
  for (int index = 0; const QPieSlice* slice : pie.slices()) {
    if ((Direction(*slice).x() < 0) == (side < 0)) column.callouts.append({slice, labels[index]});
    ++index;
  }
  std::ranges::stable_sort(column.callouts, std::greater(),
                           [](const Callout& callout) { return callout.slice->value(); });
  // A column left full would push the labels of the large slices far from them.
  if (column.callouts.size() > room) column.callouts.resize(room / 2);
  std::ranges::stable_sort(column.callouts, {}, [](const Callout& callout) { return Direction(*callout.slice).y(); });
  return column;
}

void DrawColumn(GraphScene& scene, const Column& column, const QRectF& plot, double radius, const QFont& font,
                bool colored) {
  const auto along = [&](const Callout& callout, double radii) {
    return plot.center() + Direction(*callout.slice) * radius * radii;
  };
  QList<double> wanted;
  for (const Callout& callout : column.callouts) wanted << along(callout, kElbow).y();
  const double pitch = std::ceil(QFontMetricsF(font).height());
  const QList<double> places = Spread(wanted, pitch, plot.top() + pitch / 2, plot.bottom() - pitch / 2);

  for (int row = 0; const Callout& callout : column.callouts) {
    const QPointF end(plot.center().x() + column.side * radius * kColumn, places[row++]);
    const QColor color = callout.slice->brush().color();
    QPainterPath leader(along(callout, callout.slice->isExploded() ? 1 + kExplosion : 1));
    leader.lineTo(along(callout, kElbow));
    leader.lineTo(end);
    scene.addPath(leader, QPen(color))->setZValue(-1);
    scene.AddLabel(callout.text, font, end + QPointF(column.side * kGap, 0), {column.side < 0 ? 1.0 : 0.0, 0.5})
        ->setBrush(colored ? color.darker(130) : Qt::black);
  }
}

}  // namespace

void DrawPie(GraphScene& scene, const GraphSettings& settings) {
  QPieSeries* pie = AddSlices(scene, settings);
  const QRectF plot = scene.PlotArea();
  if (plot.isEmpty()) return;

  const int rows = qFloor(plot.height() / kLeastPitch);
  const Column left = ColumnOn(-1, *pie, settings.labels, rows), right = ColumnOn(1, *pie, settings.labels, rows);
  const QFont font = FittingFont(settings.labelFont, [&](const QFontMetricsF& metrics) {
    return std::ceil(metrics.height()) * std::max(left.callouts.size(), right.callouts.size()) <= plot.height() &&
           WidestText(settings.labels, metrics) <= kWidestColumn * plot.width();
  });
  const double between = plot.width() / 2 - WidestText(settings.labels, QFontMetricsF(font)) - kGap;
  const double radius = std::max(1.0, std::min(between / kColumn, plot.height() / 2 / kElbow));
  const double size = 2 * radius / std::min(plot.width(), plot.height());
  pie->setPieSize(size);
  if (settings.style & kRing) pie->setHoleSize(size / 2);
  for (const Column& column : {left, right})
    DrawColumn(scene, column, plot, radius, font, settings.style & kColoredLabels);
}

}  // namespace tarvo
