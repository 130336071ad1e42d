// The grid of the model history.
#pragma once

#include "desktop/grids/data_grid.h"

namespace tarvo {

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
