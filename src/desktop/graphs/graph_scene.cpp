/*
 * Builds the scene for one graph at a fixed size. The title is placed first, because its lower
 * edge sets the chart's top margin; then the drawing function for the graph's type fills the chart
 * through the scene's helpers. The font, label and colour functions below serve those drawing
 * functions too.
 */
#include "desktop/graphs/graph_scene.h"

#include <QGraphicsLayout>
#include <QtMath>

namespace tarvo {
namespace {

constexpr double kUsualFontPixels = 14;
constexpr int kSmallestFontPixels = 7;
constexpr int kChartMargin = 12;

}  // namespace

GraphScene::GraphScene(const GraphSettings& settings, QSizeF size)
    : QGraphicsScene(QRectF({}, size)), axisFont_(GraphFont(settings.labelFont)) {
  addItem(chart_);
  chart_->setBackgroundVisible(false);
  chart_->layout()->setContentsMargins(0, 0, 0, 0);
  chart_->legend()->hide();
  // Rounded up because margins are whole pixels: a title ending at 33.4 gives 34, plus 12 makes a
  // top margin of 46.
  const int top = qCeil(AddTitle(settings.title.trimmed(), settings.titleFont));
  chart_->setMargins({kChartMargin, top + kChartMargin, kChartMargin, kChartMargin});

  switch (settings.type) {
    case GraphType::Pie: DrawPie(*this, settings); break;
    case GraphType::Bar: DrawBars(*this, settings); break;
    case GraphType::Curve: DrawCurves(*this, settings); break;
  }
  // Called for its effect alone: it settles the layout after all that the drawing function added.
  PlotArea();
}

// Returns where the title ends.
double GraphScene::AddTitle(const QString& title, int percent) {
  const auto fits = [&](const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(title) <= width() - 2 * kChartMargin;
  };
  const QFont font = FittingFont(percent, fits, QFont::Bold);
  return AddLabel(title, font, {width() / 2, kChartMargin}, {0.5, 0})->sceneBoundingRect().bottom();
}

QRectF GraphScene::PlotArea() {
  chart_->setGeometry(sceneRect());
  // A layout is normally redone later, from the event loop. Forcing it here makes the returned
  // area match the chart's present contents.
  chart_->layout()->invalidate();
  chart_->layout()->activate();
  return chart_->plotArea();
}

QValueAxis* GraphScene::AddValueAxis(Qt::Alignment side, double low, double high) {
  auto* axis = new QValueAxis;
  // When both ends are 0 the axis runs from 0 to 1, since a range without width has no scale.
  // Otherwise 5 to 30 becomes 0 to 30 before rounding.
  const bool isFlat = low == 0 && high == 0;
  axis->setRange(std::min(low, 0.0), isFlat ? 1 : std::max(high, 0.0));
  axis->setTickCount(6);
  axis->applyNiceNumbers();
  axis->setLabelFormat("%.10g");
  axis->setLabelsFont(axisFont_);
  axis->setTruncateLabels(false);
  chart_->addAxis(axis, side);
  return axis;
}

QGraphicsSimpleTextItem* GraphScene::AddLabel(const QString& text, const QFont& font, QPointF place, QPointF anchor,
                                              double degrees) {
  QGraphicsSimpleTextItem* label = addSimpleText(text, font);
  const QSizeF size = label->boundingRect().size();
  // With a text of 80 by 20 and anchor {1, 0.5}, the origin is (80, 10); a place of (300, 100)
  // puts the item at (220, 90).
  const QPointF origin(anchor.x() * size.width(), anchor.y() * size.height());
  label->setTransformOriginPoint(origin);
  // Qt turns clockwise for positive angles, while callers count anticlockwise.
  label->setRotation(-degrees);
  label->setPos((place - origin).toPoint());
  return label;
}

QFont GraphFont(int percent, QFont::Weight weight) {
  QFont font("Arial");
  font.setWeight(weight);
  // 95 percent of 14 is 13.3, so 13 pixels; 30 percent would be 4 and is raised to 7.
  font.setPixelSize(std::max(kSmallestFontPixels, qRound(kUsualFontPixels * percent / 100)));
  return font;
}

QFont FittingFont(int percent, const std::function<bool(const QFontMetricsF&)>& fits, QFont::Weight weight) {
  QFont font = GraphFont(percent, weight);
  while (font.pixelSize() > kSmallestFontPixels && !fits(QFontMetricsF(font))) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

double WidestText(const QStringList& texts, const QFontMetricsF& metrics) {
  double widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

QString AsMarkup(const QString& text) { return text.toHtmlEscaped().replace(u' ', QChar::Nbsp); }

QColor SeriesColor(int index) {
  static constexpr std::array<QRgb, kHues> kColors{0x2F6FC0, 0xF28E2B, 0x3E9E4E, 0xD8453C, 0x8E63B8,
                                                   0xD9B310, 0x22AEBF, 0xE06FB4, 0x8C5A48, 0x7F8790};
  static constexpr std::array kBrightness{100, 135, 65, 170, 45};
  // Index 23 takes hue 3 in shade 2. Factors below 100 darken, and from index 50 the colours
  // repeat. The index must not be negative.
  return QColor(kColors[index % kHues]).lighter(kBrightness[index / kHues % kBrightness.size()]);
}

}  // namespace tarvo
