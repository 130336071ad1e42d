/*
 * Shows each line of the model history as one row of a single text column, and writes row n back
 * to line n.
 */
#include "desktop/grids/history_grid.h"

namespace tarvo {

HistoryGrid::HistoryGrid(Model& model, Feedback& feedback)
    : DataGrid({.name = "spHistory", .loader = "LoadHistoryGrid", .subject = "history grid", .fitsColumns = false},
               model, feedback) {
  View().ShowHeadings(true, false);
}

void HistoryGrid::DefineColumns() {
  // The asterisk is character 73 of the heading: 13 of the title, 59 blanks, then the mark. The
  // column has one rule, so that of the first line serves all lines.
  rows_.SetColumns({GridColumn<TextLine>("Model History" + QString(59, u' ') + '*', {}, &TextLine::text)
                        .Under(RuleOf<Model>(Slot(&Model::ModelHistory, 1)))});
}

void HistoryGrid::ReadRecords() {
  Table<TextLine> lines;
  for (const QString& line : model_.ModelHistory) lines.Append({line});
  rows_.Load(std::move(lines));
}

void HistoryGrid::WriteRecords() {
  for (const int line : rows_.Indexes()) model_.ModelHistory[line] = rows_[line].text;
}

void HistoryGrid::StyleSheet(Sheet& sheet) const { sheet.ColumnAt(1).width = kHistoryLineWidth; }

}  // namespace tarvo
