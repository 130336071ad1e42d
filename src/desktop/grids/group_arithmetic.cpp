#include "desktop/grids/group_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/numbers.h"

namespace tarvo {
namespace {

// Only tells which cells a group command works on; each result passes the door.
bool CountsAsNumber(const Value& value, const Format& format) {
  return value.IsEmpty() ? format.kind != CellKind::Text : ParseNumber(value.Text()).has_value();
}

// "3 draws were held at 99.": each count of results that a column held at one of its bounds.
QString HeldNote(const std::map<std::pair<int, double>, std::pair<QString, int>>& held) {
  QStringList notes;
  for (const auto& [where, what] : held) {
    const auto& [name, count] = what;
    notes << ShortText(count) + ' ' + name + (count == 1 ? " was" : "s were") + " held at " + ShortText(where.second) +
                 '.';
  }
  return notes.join('\n');
}

}  // namespace

std::optional<QString> ChangeHighlighted(GridEditor& grid, const std::function<float(float)>& operation) {
  // Every new value is worked out before the first is written, so a cell that is met twice gets the same one twice.
  const Sheet& sheet = grid.View().Cells();
  std::vector<CellWrite> changes;
  int refused = 0;
  QString firstRefusal;
  std::map<std::pair<int, double>, std::pair<QString, int>> held;  // By column and bound: the field's name, the count.
  for (const Block& block : grid.View().SelectedBlocks()) {
    for (int col = block.col; col <= block.col2; ++col) {
      const auto arithmetic = grid.Arithmetic(col);
      if (!arithmetic) continue;
      for (int row = block.row; row <= block.row2; ++row) {
        const Value old = sheet.At(row, col);
        if (!CountsAsNumber(old, sheet.FormatAt(row, col))) continue;
        double result = DecimalValue(operation(static_cast<float>(old.Number())));
        if (const auto& hold = arithmetic->hold; hold && std::isfinite(result) && !hold->Holds(result)) {
          result = std::clamp(result, hold->min, hold->max);
          auto& [name, count] = held[{col, result}];
          name = arithmetic->rule.name;
          ++count;
        }
        if (const auto refusal = GroupResultRefusal(arithmetic->rule, result)) {
          if (refused++ == 0) firstRefusal = grid.View().CellRefusal({row, col}, *refusal);
          continue;
        }
        changes.push_back({row, col, result});
      }
    }
  }
  if (refused > 0) {
    return refused == 1
               ? firstRefusal
               : firstRefusal + "\n\n" + ShortText(refused) + " values were refused in all, and no cell changed.";
  }
  grid.Write(changes);
  if (held.empty()) return std::nullopt;
  return HeldNote(held);
}

bool IsColumnHighlighted(const Grid& view, int col) {
  return std::ranges::any_of(view.SelectedBlocks(),
                             [col](const Block& block) { return col >= block.col && col <= block.col2; });
}

}  // namespace tarvo
