// The sister pair grid.
#pragma once

#include "desktop/grids/data_grid.h"

namespace tarvo {

class SisterGrid : public DataGrid {
 public:
  SisterGrid(Model& model, Feedback& feedback);

  // Pairs that are typed but not yet stored count too.
  bool Names(MapKey facility) const;

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  void ReadRecords() override { rows_.Load(model_.SisterPairs); }
  void WriteRecords() override;
  std::optional<Refusal> Check() override;
  std::optional<RowLimit> Limit() const override { return RowLimit::Of(model_.ModelHdr.MaxSister, "sister stores"); }
  void InsertNewRow(int row) override { rows_.InsertBlank(row); }
  std::optional<Rejection> CheckEdit(const CellWrite& edit) const override;

  RecordRows<SisterPair> rows_;
};

}  // namespace tarvo
