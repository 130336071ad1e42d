// Draws the cells and headings of a sheet, on the screen and on paper alike.
#pragma once

#include <QPainter>

#include "desktop/platform/spreadsheet/sheet_layout.h"

namespace tarvo {

class SheetPainter {
 public:
  SheetPainter(QPainter& painter, const SheetLayout& layout) : painter_(painter), layout_(layout) {}

  // Draws whatever falls into `area`, in the layout's coordinates, texts that run in from outside included.
  // The caller clips.
  void PaintCells(const QRect& area, bool gridLines);

  void PaintHeading(const QRect& rect, const QString& text, bool marked = false);

 private:
  void PaintGround(const Block& block, bool gridLines);
  void PaintRowTexts(int row, int firstCol, int lastCol, bool gridLines);
  bool Reaches(int row, int col, const QRectF& area) const;
  void PaintValue(int row, int col, bool gridLines);
  void PaintLine(int row, int col, const Value& value, const Format& format, bool gridLines);
  void PaintTick(const QRectF& cell, bool ticked);
  void PaintBorders(const Block& block);
  void PaintEdge(const QRectF& cell, Edge edge, const QColor& color);

  QPainter& painter_;
  const SheetLayout& layout_;
  const Sheet& sheet_ = layout_.Cells();
};

}  // namespace tarvo
