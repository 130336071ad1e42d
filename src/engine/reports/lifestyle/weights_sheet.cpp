#include "engine/reports/lifestyle/weights_sheet.h"

#include "engine/base/numbers.h"
#include "engine/model/field_door.h"
#include "engine/model/lifestyle_weights.h"

namespace tarvo {
namespace {

// A weight as a facility keeps it: the editor's cells and its group commands keep to the same rule.
FieldRule WeightRule() { return RuleOf<Facility>(Slot(&Facility::LifestyleWeights, 1)); }
constexpr float kFontSize = 12;
constexpr double kCellWidth = 6;
constexpr double kCellHeight = 1.6;

}  // namespace

Sheet WeightsSheet(const SegmentScheme& scheme, const SegmentWeights& weights) {
  Sheet sheet(scheme.Columns(), scheme.Rows());
  sheet.look.fontSize = kFontSize;
  for (const int col : OneTo(sheet.Columns())) {
    sheet.ColumnAt(col) = {.heading = scheme.RowLabel(col) + (scheme.UsesDigits() ? "0" : ""), .width = kCellWidth};
    sheet.ApplyToColumn(col, CellStyle(WeightRule()) | kCentre);
  }
  for (const int row : OneTo(sheet.Rows())) {
    sheet.SetRowHeading(row, scheme.ColumnLabel(row));
    sheet.SetRowHeight(row, kCellHeight);
  }
  for (const int segment : scheme.Segments()) {
    sheet.Set(scheme.ColumnOf(segment), scheme.RowOf(segment), weights[segment]);
  }
  return sheet;
}

// The sheet's cells have passed the door of the weights, and hold whole weights in range.
SegmentWeights WeightsOf(const SegmentScheme& scheme, const Sheet& sheet) {
  auto weights = SegmentWeights::Filled(kNeutralWeight);
  for (const int segment : scheme.Segments()) {
    const std::int16_t weight = ClampToInt16(sheet.Number(scheme.ColumnOf(segment), scheme.RowOf(segment)));
    if (weight != 0) weights[segment] = weight;
  }
  return weights;
}

std::optional<float> ChangeWeights(Sheet& sheet, const std::vector<Block>& blocks,
                                   const std::function<float(float)>& operation) {
  const FieldRule rule = WeightRule();
  for (const Block& block : blocks) {
    for (int row = block.row; row <= block.row2; ++row) {
      for (int col = block.col; col <= block.col2; ++col) {
        const float result = operation(static_cast<float>(sheet.Number(row, col)));
        if (GroupResultRefusal(rule, result, true)) return result;
        // Rounded at once, so that the cell shows the weight that will be applied.
        sheet.Set(row, col, RoundEven(result));
      }
    }
  }
  return {};
}

}  // namespace tarvo
