// The grid of the forecast strategies, which belong to the installation and not to the model.
#pragma once

#include "desktop/grids/data_grid.h"
#include "engine/model/installation.h"

namespace tarvo {

class ForecastGrid : public DataGrid {
 public:
  ForecastGrid(Table<ForecastStrategy>& strategies, Model& model, Feedback& feedback);

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  void ReadRecords() override { rows_.Load(strategies_); }
  void WriteRecords() override { strategies_ = rows_.Records(); }
  std::optional<RowLimit> Limit() const override;
  void InsertNewRow(int row) override;
  std::optional<Rejection> CheckEdit(const CellWrite& edit) const override;

  Table<ForecastStrategy>& strategies_;
  RecordRows<ForecastStrategy> rows_;
};

}  // namespace tarvo
