// The sector grid.
#pragma once

#include "desktop/grids/keyed_grid.h"
#include "desktop/grids/sector_columns.h"

namespace tarvo {

class SectorGrid : public KeyedGrid {
 public:
  SectorGrid(Model& model, Feedback& feedback);

  GroupKind Kind() const override { return GroupKind::Sectors; }

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override { rows_.SetColumns(SectorColumns(model_)); }
  void ReadRecords() override;
  void RereadRecords() override { rows_.Reread(model_.Sectors); }
  void WriteRecords() override;
  std::optional<Refusal> Check() override;
  bool AfterStore() override;
  std::optional<RowLimit> Limit() const override { return RowLimit::Of(model_.ModelHdr.MaxSec, "sectors"); }
  void InsertNewRow(int row) override;
  // Serves both InsertNewRow and the trial in RefusalsAfter, so a tried row starts with the same
  // values as one really inserted.
  Sector NewRow() const;
  // Tries the edits with SectorRefusals, the same test that Check applies before a store.
  RowRefusals RefusalsAfter(int newRows, const std::vector<CellWrite>& cells) const override;
  std::optional<Rejection> CheckEdit(const CellWrite& edit) const override;
  void StyleRow(Sheet& sheet, int row) const override;

  // The sectors as edited. The model's table takes them only when WriteRecords runs.
  RecordRows<Sector> rows_;
};

}  // namespace tarvo
