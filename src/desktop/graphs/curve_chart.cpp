// Curves over one pair of axes, with their legend at the right.
#include <QLineSeries>
#include <QtMath>

#include "desktop/graphs/graph_scene.h"

namespace tarvo {
namespace {

constexpr int kAxisTitleFont = 95;
constexpr int kLegendFont = 100;
constexpr double kLegendShare = 0.3;  // The most of the width that its texts may take.
constexpr int kSampleLength = 28, kGap = 8;

// The dash changes after each kHues curves: the first kHues are solid, the next dashed, the next
// dotted, and from 3 * kHues on the pattern starts again. Lines and legend samples both take their
// pen from here, so they match.
QPen PenOf(int curve) {
  static constexpr std::array kDashes{Qt::SolidLine, Qt::DashLine, Qt::DotLine};
  return {SeriesColor(curve), 2, kDashes[curve / kHues % kDashes.size()]};
}

QRectF Bounds(const QList<DataSet>& sets) {
  QPolygonF points;
  for (const DataSet& set : sets) points << set.points;
  return points.boundingRect();
}

void Entitle(QValueAxis& axis, const QString& title) {
  axis.setTitleFont(GraphFont(kAxisTitleFont, QFont::Bold));
  axis.setTitleText(AsMarkup(title));
}

// Makes room for the legend by widening the right margin, then draws a sample line and a text for
// each set.
void DrawLegend(GraphScene& scene, const QList<DataSet>& sets) {
  QStringList texts;
  for (const DataSet& set : sets) texts << set.legend;
  const QRectF fullPlot = scene.PlotArea();
  // The font must let all rows fit the height of the plot and the widest text fit its share of the
  // width: 120 of 400 pixels.
  const QFont font = FittingFont(kLegendFont, [&](const QFontMetricsF& metrics) {
    return std::ceil(metrics.height()) * texts.size() <= fullPlot.height() &&
           WidestText(texts, metrics) <= kLegendShare * fullPlot.width();
  });
  const QFontMetricsF metrics(font);
  // Two gaps before the sample and one after it: 3 * 8 + 28 = 52 pixels, plus the widest text.
  const int width = 3 * kGap + kSampleLength + qCeil(WidestText(texts, metrics));
  scene.Chart().setMargins(scene.Chart().margins() + QMargins(0, 0, width, 0));

  // Read after the margin has grown, because that moves the right edge of the plot.
  const QPointF corner = scene.PlotArea().topRight();
  for (int curve = 0; curve < texts.size(); ++curve) {
    // The middle of a row: with rows 20 pixels high, 10 for the first and 30 for the second.
    const QPointF start = corner + QPointF(2 * kGap, (curve + 0.5) * std::ceil(metrics.height()));
    const QPointF end = start + QPointF(kSampleLength, 0);
    scene.addLine({start, end}, PenOf(curve));
    scene.AddLabel(texts[curve], font, end + QPointF(kGap, 0), {0, 0.5});
  }
}

}  // namespace

void DrawCurves(GraphScene& scene, const GraphSettings& settings) {
  const QRectF bounds = Bounds(settings.sets);
  QValueAxis* x = scene.AddValueAxis(Qt::AlignBottom, bounds.left(), bounds.right());
  // In a QRectF the top is the smaller y, so here it is the low end of the axis.
  QValueAxis* y = scene.AddValueAxis(Qt::AlignLeft, bounds.top(), bounds.bottom());
  Entitle(*x, settings.bottomTitle);
  Entitle(*y, settings.leftTitle);
  // Without a curve the numbers mean nothing, but hiding them would take the titles' room away.
  for (QValueAxis* axis : {x, y}) axis->setLabelsColor(settings.sets.isEmpty() ? Qt::transparent : Qt::black);

  for (int index = 0; const DataSet& set : settings.sets) {
    auto* curve = new QLineSeries;
    curve->append(set.points);
    curve->setPen(PenOf(index++));
    // The chart takes ownership of the series, and an axis can be attached only once the series is
    // in the chart.
    scene.Chart().addSeries(curve);
    for (QValueAxis* axis : {x, y}) curve->attachAxis(axis);
  }
  // Last, because the legend is measured against the plot that the axes and their titles leave.
  DrawLegend(scene, settings.sets);
}

}  // namespace tarvo
