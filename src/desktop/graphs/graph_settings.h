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

// What the style number of a bar graph is the sum of. Bars are either shaded or outlined.
inline constexpr int kLying = 1, kStacked = 2, kShaded = 4, kOutlined = 8;

struct GraphSettings {
  GraphType type = GraphType::Pie;

  // Pies: add 1 for a ring, 2 for labels in the slices' colours.
  // Bars: see kLying.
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
