// The Correlation page: one customer survey at a time.
#pragma once

#include <QLineEdit>

#include "desktop/grids/chosen_record_grid.h"

namespace tarvo {

class FrmNewCorr;

class SurveyGrid : public ChosenRecordGrid {
 public:
  SurveyGrid(Model& model, Feedback& feedback);

  QWidget* MakePage() override;
  QWidgetList Controls() const override { return {&View(), notIncluded_}; }

  // Lists one more survey. The one shown stays, unless there was none.
  void Append(CorrelationSet survey);

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  QStringList ListEntries() const override;
  void ReadChosen() override;
  void WriteRecords() override;
  std::optional<Refusal> Check() override;
  std::optional<RowLimit> Limit() const override;
  // The blank row has no sector yet, and CheckEdit tests the sector once one is typed.
  void InsertNewRow(int row) override { rows_.InsertBlank(row); }
  std::optional<Rejection> CheckEdit(const CellWrite& edit) const override;

  // Hides the base method of the same name, so the call inside needs the class name to reach it.
  bool HasRoom() { return ChosenRecordGrid::HasRoom(model_.ModelHdr.MaxCorr, "correlation set"); }
  void AskNewSurvey();
  bool AddSurvey(MapKey facility, int sectors);
  void DeleteSurvey();
  // The change gets the number of the chosen survey, counted from 1.
  void ChangeDotValues(const std::function<void(int set)>& change);

  RecordRows<SurveyEntry> rows_;
  // Holds a value of the whole survey and not of a row, so rows_ knows nothing of it.
  QLineEdit* notIncluded_;
  // Null until AskNewSurvey first finds room for another survey.
  FrmNewCorr* newSurvey_ = nullptr;
};

}  // namespace tarvo
