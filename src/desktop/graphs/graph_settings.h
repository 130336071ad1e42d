// Everything that a graph shows, as a value.
#pragma once

#include <QList>
#include <QPointF>
#include <QSet>
#include <QStringList>

namespace tarvo {

enum class GraphType { Pie, Bar, Curve };

// A pie has one set. Curves have points; the others have a value for each label.
struct DataSet {
  QString legend;
  QList<double> values;
  QList<QPointF> points;
};

struct GraphSettings {
  GraphType type = GraphType::Pie;

  // Pies: add 1 for a ring, 2 for labels in the slices' colours.
  // Bars: add 1 for lying, 2 for stacked, and 4 for shaded or 8 for outlined.
  int style = 0;

  QString title, leftTitle, bottomTitle;
  QStringList labels;
  QList<DataSet> sets;

  // In percent of the usual size. Labels shrink where they would otherwise run into each other.
  int titleFont = 150;
  int labelFont = 95;

  int rotation = 0;    // Of the bars' labels, in degrees anticlockwise.
  QSet<int> exploded;  // The slices that are pulled out, counted from 0.
};

constexpr int LargestStyle(GraphType type) { return type == GraphType::Bar ? 11 : type == GraphType::Pie ? 3 : 0; }

}  // namespace tarvo
