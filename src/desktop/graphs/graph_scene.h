// A graph laid out for one size: the same for the screen, a file and paper.
//
// Qt Charts draws bars, slices, curves and axes. The title and the labels are set here, because it would
// cut them short, drop them or pile them up once there are many.
#pragma once

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>

#include "desktop/graphs/graph_settings.h"

namespace tarvo {

class GraphScene : public QGraphicsScene {
  Q_OBJECT

 public:
  GraphScene(const GraphSettings& settings, QSizeF size);

  QChart& Chart() { return *chart_; }

  // Lays the chart out as it now stands.
  QRectF PlotArea();

  // In round numbers that take in 0, `low` and `high`.
  QValueAxis* AddValueAxis(Qt::Alignment side, double low, double high);

  // `anchor` is a point of the text, in fractions of its width and height. It goes to `place`, and the text turns
  // about it.
  QGraphicsSimpleTextItem* AddLabel(const QString& text, const QFont& font, QPointF place, QPointF anchor,
                                    double degrees = 0);

 signals:
  void SliceClicked(int slice);

 private:
  double AddTitle(const QString& title, int percent);

  QChart* chart_ = new QChart;
  QFont axisFont_;
};

// One for each type of graph.
void DrawPie(GraphScene& scene, const GraphSettings& settings);
void DrawBars(GraphScene& scene, const GraphSettings& settings);
void DrawCurves(GraphScene& scene, const GraphSettings& settings);

// What a graph needs to give each of its bars a label that can be read; other graphs make do with any size.
QSize LeastSize(const GraphSettings& settings);

QFont GraphFont(int percent, QFont::Weight weight = QFont::Normal);

// The largest font up to GraphFont(percent) that `fits`, or the smallest that can be read.
QFont FittingFont(int percent, const std::function<bool(const QFontMetricsF&)>& fits,
                  QFont::Weight weight = QFont::Normal);

double WidestText(const QStringList& texts, const QFontMetricsF& metrics);

// Qt Charts reads every text as markup.
QString AsMarkup(const QString& text);

// A colour for each slice or curve, counted from 0. Every round of kHues has another shade.
inline constexpr int kHues = 10;
QColor SeriesColor(int index);

}  // namespace tarvo
