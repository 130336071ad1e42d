// Bars, lying or standing, with a label at the foot of each.
#include <QBarSeries>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QStackedBarSeries>
#include <QtMath>

#include "desktop/graphs/graph_scene.h"

namespace tarvo {
namespace {

constexpr QRgb kBlue = 0x2F6FC0, kRed = 0xD8453C;
constexpr int kLegendFont = 140;
constexpr int kGap = 8;
constexpr int kLeastLyingPitch = 13, kLeastStandingPitch = 16;
constexpr int kSurround = 160;        // For the title, the legend and the axis.
constexpr int kCrowdedSlant = 55;     // Degrees, for labels too wide to stand side by side.
constexpr double kLabelsShare = 0.4;  // The most of the picture's width or height that the labels may take.

QAbstractBarSeries* NewSeries(int style) {
  switch (style & (kLying | kStacked)) {
    case kLying | kStacked: return new QHorizontalStackedBarSeries;
    case kLying: return new QHorizontalBarSeries;
    case kStacked: return new QStackedBarSeries;
    default: return new QBarSeries;
  }
}

void Paint(QBarSet& bars, const QColor& color, int style) {
  QLinearGradient shading({}, style & kLying ? QPointF(0, 1) : QPointF(1, 0));
  shading.setCoordinateMode(QGradient::ObjectMode);
  shading.setStops({{0, color.lighter(160)}, {0.5, color}, {1, color.darker(150)}});
  bars.setBrush(style & kShaded ? QBrush(shading) : QBrush(style & kOutlined ? color.lighter(175) : color));
  bars.setPen(color);
}

// The least and the greatest value that a bar reaches.
std::pair<double, double> Reach(const GraphSettings& settings) {
  double low = 0, high = 0;
  for (qsizetype bar = 0; bar < settings.labels.size(); ++bar) {
    double below = 0, above = 0;
    for (const DataSet& set : settings.sets) {
      double& end = set.values[bar] < 0 ? below : above;
      end = set.values[bar] + (settings.style & kStacked ? end : 0);
      low = std::min(low, end);
      high = std::max(high, end);
    }
  }
  return {low, high};
}

void AddBars(GraphScene& scene, const GraphSettings& settings) {
  const bool lying = settings.style & kLying;
  QAbstractBarSeries* series = NewSeries(settings.style);
  series->setBarWidth(0.7);
  for (DataSet set : settings.sets) {
    if (lying) std::ranges::reverse(set.values);  // Qt counts lying bars from the bottom.
    auto* bars = new QBarSet(AsMarkup(set.legend));
    bars->append(set.values);
    series->append(bars);
  }
  scene.Chart().addSeries(series);
  for (QBarSet* bars : series->barSets()) Paint(*bars, bars == series->barSets().last() ? kBlue : kRed, settings.style);
  const auto [low, high] = Reach(settings);
  series->attachAxis(scene.AddValueAxis(lying ? Qt::AlignBottom : Qt::AlignLeft, low, high));

  QLegend& legend = *scene.Chart().legend();
  legend.setVisible(settings.sets.size() > 1);
  legend.setFont(GraphFont(kLegendFont));
}

// The row or column of labels, all at one angle.
class BarLabels {
 public:
  BarLabels(const GraphSettings& settings, int degrees)
      : texts_(settings.labels), lying_(settings.style & kLying), degrees_(degrees) {}

  // Whether neighbours keep clear of each other, side by side or end to end.
  bool AreApart(const QRectF& plot, const QFontMetricsF& metrics) const {
    const double across = lying_ ? Cos() : Sin(), along = lying_ ? Sin() : Cos();
    return Pitch(plot) * across >= std::ceil(metrics.height()) ||
           Pitch(plot) * along >= WidestText(texts_, metrics) + kGap;
  }

  // How far they reach from the foot of the bars.
  double Depth(const QFontMetricsF& metrics) const {
    const double width = WidestText(texts_, metrics), height = metrics.height();
    return kGap + (lying_ ? width * Cos() + height * Sin() : width * Sin() + height * Cos());
  }

  // The room that they need round a chart which would otherwise have this plot.
  QMargins Margins(const QRectF& plot, const QRectF& picture, const QFontMetricsF& metrics) const {
    const int depth = qCeil(Depth(metrics));
    // A slanting label also reaches along the axis, and near its end beyond it.
    const double sweep = WidestText(texts_, metrics) * (lying_ ? Sin() : Cos());
    const auto beyond = [&](double room) { return qCeil(std::max(0.0, sweep - room)); };
    if (lying_) {
      return {depth, degrees_ < 0 ? beyond(plot.top() - picture.top()) : 0, 0,
              degrees_ > 0 ? beyond(picture.bottom() - plot.bottom()) : 0};
    }
    return {degrees_ > 0 ? beyond(plot.left() - picture.left()) : 0, 0,
            degrees_ < 0 ? beyond(picture.right() - plot.right()) : 0, depth};
  }

  void Draw(GraphScene& scene, const QRectF& plot, const QFont& font) const {
    const double clearance = kGap + QFontMetricsF(font).height() / 2 * (lying_ ? Sin() : Cos());
    const double anchor = lying_ || degrees_ > 0 ? 1 : degrees_ < 0 ? 0 : 0.5;
    for (int bar = 0; const QString& text : texts_) {
      const double middle = (bar++ + 0.5) * Pitch(plot);
      const QPointF foot =
          lying_ ? plot.topLeft() + QPointF(-clearance, middle) : plot.bottomLeft() + QPointF(middle, clearance);
      scene.AddLabel(text, font, foot, {anchor, 0.5}, degrees_);
    }
  }

 private:
  double Sin() const { return std::abs(std::sin(qDegreesToRadians(degrees_))); }
  double Cos() const { return std::cos(qDegreesToRadians(degrees_)); }
  double Pitch(const QRectF& plot) const { return (lying_ ? plot.height() : plot.width()) / texts_.size(); }

  QStringList texts_;
  bool lying_;
  int degrees_;
};

}  // namespace

QSize LeastSize(const GraphSettings& settings) {
  if (settings.type != GraphType::Bar) return {0, 0};
  const int bars = settings.labels.size();
  return settings.style & kLying ? QSize(0, bars * kLeastLyingPitch + kSurround)
                                 : QSize(bars * kLeastStandingPitch + kSurround, 0);
}

void DrawBars(GraphScene& scene, const GraphSettings& settings) {
  AddBars(scene, settings);
  const bool lying = settings.style & kLying;
  const QRectF picture = scene.sceneRect(), fullPlot = scene.PlotArea();

  const bool crowded = !lying && settings.rotation == 0 &&
                       !BarLabels(settings, 0).AreApart(fullPlot, QFontMetricsF(GraphFont(settings.labelFont)));
  const BarLabels labels(settings, crowded ? kCrowdedSlant : settings.rotation);
  const QFont font = FittingFont(settings.labelFont, [&](const QFontMetricsF& metrics) {
    return labels.AreApart(fullPlot - labels.Margins(fullPlot, picture, metrics).toMarginsF(), metrics) &&
           labels.Depth(metrics) <= kLabelsShare * (lying ? picture.width() : picture.height());
  });
  scene.Chart().setMargins(scene.Chart().margins() + labels.Margins(fullPlot, picture, QFontMetricsF(font)));
  labels.Draw(scene, scene.PlotArea(), font);
}

}  // namespace tarvo
