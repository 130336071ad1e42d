// The Site Evaluation page: one site's checklist at a time, laid out as a form.
#pragma once

#include <QLineEdit>

#include "desktop/grids/chosen_record_grid.h"

namespace tarvo {

class FrmNewSite;

class SiteGrid : public ChosenRecordGrid {
  Q_OBJECT

 public:
  SiteGrid(Model& model, Feedback& feedback);

  QWidget* MakePage() override;
  QWidgetList Controls() const override { return {&View(), year_}; }

  // The rows are the lines of a form, and hold no figures.
  void SortRows(int, Qt::SortOrder, int, int) override {}
  std::optional<ColumnArithmetic> Arithmetic(int) const override { return {}; }

 signals:
  void MaximumWanted();

 private:
  struct Line {
    QString label, text;
  };

  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  QStringList ListEntries() const override;
  void ReadChosen() override;
  std::optional<Refusal> Check() override;
  void WriteRecords() override;
  void StyleSheet(Sheet& sheet) const override;
  void StyleRow(Sheet& sheet, int row) const override;

  bool HasRoom();
  void AskNewSite();
  bool AddSite(SiteEvaluation site);
  void DeleteSite();
  void Print();

  RecordRows<Line> rows_;
  QLineEdit* year_;
  FrmNewSite* newSite_ = nullptr;
};

}  // namespace tarvo
