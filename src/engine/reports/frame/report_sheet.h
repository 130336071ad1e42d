// The sheet that every grid report starts from, and the styles and entries that the reports have in common.
#pragma once

#include <vector>

#include "engine/analysis/wording.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/model/terms.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

struct ReportLayout {
  std::vector<double> widths;  // Of the first columns, in characters.
  int columns = 0;             // Needed only when there are more columns than widths.
  int rows = 0;                // To begin with; Row and Append add more.
  float fontSize = 10;
  int frozenRows = 0;  // The sheet starts with at least these, so that Append continues below the headings.
  int frozenColumns = 0;
  Orientation orientation = Orientation::Portrait;
};

// Times New Roman without grid lines; a long text runs on over its empty neighbours.
Sheet ReportSheet(const ReportLayout& layout);

inline constexpr Style kTitle{.align = Align::Centre, .bold = true};
inline constexpr Style kLeftTitle{.align = Align::Left, .bold = true};
inline constexpr Style kHeading{.align = Align::Right};
inline constexpr Style kRuleBelow{.borders = Edge::Bottom};

// A map key in its shortest form, right-aligned.
inline Entry KeyEntry(MapKey key) { return {KeyText(key), kRight}; }

// As Fixed, but without thousands separators.
inline Entry Ungrouped(const Value& number, int decimals) {
  return Fixed(number, decimals) | Style{.separators = false};
}

// As Fixed, after a "$".
inline Entry Money(const Value& amount, int decimals = 0) { return Fixed(amount, decimals) | Style{.currency = true}; }

// A number whose fraction is cut off, not rounded.
inline Entry Truncated(const Value& number) { return {number, {.kind = CellKind::Whole}}; }

// `entry`, or an empty cell.
inline Entry OnlyIf(bool condition, const Entry& entry) { return condition ? entry : Entry(); }

inline void AppendEmpty(Sheet& sheet, int rows) { sheet.SetRows(sheet.Rows() + rows); }

// Draws a line under a whole row.
void RuleBelow(Sheet& sheet, int row);

}  // namespace tarvo
