// Where the cells of a sheet lie on a screen or a printer, and how much room their texts need there.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "engine/sheet/sheet.h"

namespace tarvo {

// A font that measures texts by adding up remembered character widths, which is many times faster than shaping them.
class Typeface {
 public:
  Typeface(const QFont& font, const QPaintDevice* device) : font_(font, device), metrics_(font_, device) {}

  const QFont& Font() const { return font_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  double Width(QStringView text) const;

 private:
  QFont font_;
  QFontMetricsF metrics_;
  mutable std::array<double, 256> widths_{};
};

// The rows or the columns of a sheet, laid end to end from 0. They count from 1; a hidden one has no size.
class Axis {
 public:
  void Clear() { ends_.assign(1, 0); }
  void Append(int size) { ends_.push_back(ends_.back() + size); }

  int Count() const { return static_cast<int>(ends_.size()) - 1; }
  int Start(int index) const { return ends_[index - 1]; }
  int End(int index) const { return ends_[index]; }
  int Size(int index) const { return End(index) - Start(index); }
  int Length() const { return ends_.back(); }

  // The one at a position, or the nearest.
  int At(int position) const;

 private:
  std::vector<int> ends_{0};
};

// Lengths are in pixels of the device. The sheet and the device must outlive the layout.
class SheetLayout {
 public:
  SheetLayout(const Sheet& sheet, const QPaintDevice* device);

  // Follows a change of the sheet's size, widths, heights or font.
  void Update();

  const Sheet& Cells() const { return sheet_; }
  const Axis& Rows() const { return rows_; }
  const Axis& Columns() const { return columns_; }
  QRect Rect(const Block& block) const;

  const Typeface& Face(const Format& format = {}) const;
  double Pixel() const { return pixel_; }  // A pixel of an ordinary screen.
  double Padding() const { return 3 * pixel_; }
  double Character() const;  // The unit of column widths.
  int LineHeight() const;
  int HeadingHeight() const;
  int HeadingWidth() const;

  // The columns over which the text of a cell may spread: its own and the empty ones that it can run on to.
  // A text that reaches the last column may run on beyond it, and then `col2` is one more than the sheet has.
  Block Room(int row, int col, Align align) const;

  // The width in characters that each column of a block needs, counted from the block's first column. Vital is what
  // misleads when it is cut: numbers, and the short texts of a report that have nowhere to run on.
  enum class Need { Vital, Everything };
  std::vector<double> NeededWidths(const Block& block, Need need) const;

 private:
  bool IsVital(int row, int col, const QString& text, const Format& format) const;
  double WidestLine(const QString& text, const Format& format) const;

  const Sheet& sheet_;
  const QPaintDevice* device_;
  double pixel_;
  Axis rows_;
  Axis columns_;
  mutable std::map<std::tuple<QString, float, bool, bool>, Typeface> faces_;
};

// Left, Right or Centre.
Align AlignOf(const Value& value, const Format& format);

}  // namespace tarvo
