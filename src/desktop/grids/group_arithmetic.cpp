#include "desktop/grids/group_arithmetic.h"

#include <algorithm>

#include "engine/base/numbers.h"

namespace tarvo {
namespace {

bool CountsAsNumber(const Value& value, const Format& format) {
  return value.IsEmpty() ? format.kind != CellKind::Text : ParseNumber(value.Text()).has_value();
}

}  // namespace

void ChangeHighlighted(GridEditor& grid, const std::function<float(float)>& operation) {
  // Every new value is worked out before the first is written, so a cell that is met twice gets the same one twice.
  const Sheet& sheet = grid.View().Cells();
  std::vector<CellWrite> changes;
  for (const Block& block : grid.View().SelectedBlocks()) {
    for (int col = block.col; col <= block.col2; ++col) {
      const auto range = grid.ArithmeticRange(col);
      if (!range) continue;
      for (int row = block.row; row <= block.row2; ++row) {
        const Value old = sheet.At(row, col);
        if (!CountsAsNumber(old, sheet.FormatAt(row, col))) continue;
        const double result = DecimalValue(operation(static_cast<float>(old.Number())));
        changes.push_back({row, col, std::clamp(result, range->min, range->max)});
      }
    }
  }
  grid.Write(changes);
}

bool IsColumnHighlighted(const Grid& view, int col) {
  return std::ranges::any_of(view.SelectedBlocks(),
                             [col](const Block& block) { return col >= block.col && col <= block.col2; });
}

}  // namespace tarvo
