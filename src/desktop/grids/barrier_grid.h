// The barrier grid.
#pragma once

#include "desktop/grids/data_grid.h"

namespace tarvo {

// Edits the model's barriers as a copy of rows, which the base grid loads, checks and writes back.
// The row limit is read from the header at each call, so a changed maximum counts at once.
class BarrierGrid : public DataGrid {
 public:
  BarrierGrid(Model& model, Feedback& feedback);

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  void ReadRecords() override { rows_.Load(model_.Barriers); }
  void WriteRecords() override;
  std::optional<Refusal> Check() override;
  std::optional<RowLimit> Limit() const override { return RowLimit::Of(model_.ModelHdr.MaxBar, "barriers"); }
  void InsertNewRow(int row) override { rows_.Insert(row, {}); }

  std::optional<Refusal> CheckEnds(int row);
  std::optional<Refusal> CheckCrossing(int row) const;

  RecordRows<Barrier> rows_;
};

}  // namespace tarvo
