// The grids of one column of free text: the two group grids and the model history.
#pragma once

#include "desktop/grids/data_grid.h"
#include "engine/model/designation.h"

namespace tarvo {

struct TextLine {
  QString text;
};

// Only the first of the model's group slots have a row; the others belong to the maps.
class GroupGrid : public DataGrid {
 public:
  static constexpr int kTextWidth = 200;

  GroupGrid(GroupKind kind, Model& model, Feedback& feedback);

  // Stores the texts as they are shown, without their outer blanks.
  void TrimGroups() { WriteRecords(); }

  // Writes the members into the first blank row, and says what came of it.
  void CreateGroup(const Members& members);

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  void ReadRecords() override;
  void WriteRecords() override;
  void StyleRow(Sheet& sheet, int row) const override;
  void StyleSheet(Sheet& sheet) const override;

  int SlotsShown() const { return kind_ == GroupKind::Facilities ? 14 : 13; }

  const GroupKind kind_;
  RecordRows<TextLine> rows_;
};

class HistoryGrid : public DataGrid {
 public:
  HistoryGrid(Model& model, Feedback& feedback);

  // It shares the header page with the header's fields.
  QWidget* MakePage() override { return &View(); }

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  void ReadRecords() override;
  void WriteRecords() override;
  void StyleSheet(Sheet& sheet) const override;

  RecordRows<TextLine> rows_;
};

}  // namespace tarvo
