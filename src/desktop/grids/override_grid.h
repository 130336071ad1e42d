// The grid of the curve, image or radius overrides.
#pragma once

#include "desktop/grids/data_grid.h"
#include "engine/model/override_groups.h"

namespace tarvo {

// All that sets the three grids apart.
struct OverrideKind {
  QString gridName;
  QString heading;
  QString word;
  FieldRule rule;  // Of the override's value.
  Table<OverrideEntry> Model::*table;
  std::int16_t ModelHeader::*maximum;

  static OverrideKind Curve();
  static OverrideKind Image();
  static OverrideKind Radius();
};

class OverrideGrid : public DataGrid {
 public:
  OverrideGrid(OverrideKind kind, Model& model, Feedback& feedback);

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  void ReadRecords() override;
  void WriteRecords() override;
  std::optional<Refusal> Check() override;
  std::optional<RowLimit> Limit() const override;
  void InsertNewRow(int row) override { rows_.InsertBlank(row); }
  std::optional<Rejection> CheckEdit(const CellWrite& edit) const override;

  void Show(const Table<OverrideEntry>& entries);

  const OverrideKind kind_;
  RecordRows<OverrideLine> rows_;
};

}  // namespace tarvo
