// The grid of the facility groups or of the sector groups.
#pragma once

#include "desktop/grids/data_grid.h"
#include "engine/model/designation.h"

namespace tarvo {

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

}  // namespace tarvo
