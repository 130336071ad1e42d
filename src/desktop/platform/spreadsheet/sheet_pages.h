// A sheet cut into pages.
#pragma once

#include <QPainter>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/platform/spreadsheet/sheet_layout.h"

namespace tarvo {

// In twips, 1,440 to the inch.
struct Margins {
  int left = 360;
  int top = 400;
  int right = 360;
  int bottom = 400;
};

// Header and footer are printed as they stand; nothing in them is a code.
struct PageSetup {
  QString header;  // Centred above the cells.
  QString footer;  // At the left of the foot; the page number stands at the right.
  Margins margins;
  std::optional<Orientation> orientation;  // When open, landscape if the sheet is too wide for portrait.
  bool headings = true;
  bool gridLines = true;
};

// Headings and frozen rows and columns repeat on every page. A sheet a little too wide for the paper is reduced to
// fit; a wider one goes on over further pages, across and then down. No cell is cut in two.
class SheetPages {
 public:
  // `area` is the paper inside its margins, in the device's pixels.
  SheetPages(const SheetLayout& layout, const Block& block, const PageSetup& setup, const QRectF& area);

  int Count() const { return static_cast<int>(across_.size() * down_.size()); }
  bool FitsAcross() const { return across_.size() == 1 && scale_ == 1; }

  // Pages count from 1.
  void Paint(QPainter& painter, int page) const;

 private:
  // Rows or columns, both ends included.
  struct Run {
    int first;
    int last;
  };
  // The runs that share a page: the repeated ones, if any, and its own.
  using Strip = std::vector<Run>;

  static std::vector<Strip> Cut(const Axis& axis, Run all, int frozen, double room,
                                const std::function<bool(int)>& keptWithNext);
  int RunOnWidth(const Block& block) const;
  double OversizeWidth(const Block& block) const;
  void PaintMargins(QPainter& painter, int page) const;
  void PaintHeadings(QPainter& painter, const Strip& rows, const Strip& columns) const;
  void PaintCells(QPainter& painter, const Strip& rows, const Strip& columns) const;

  const SheetLayout& layout_;
  const PageSetup& setup_;
  QRectF area_;
  QRectF body_;
  QSize headings_{0, 0};
  double scale_ = 1;
  std::vector<Strip> across_;
  std::vector<Strip> down_;
};

}  // namespace tarvo
