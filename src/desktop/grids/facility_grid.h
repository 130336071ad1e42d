// The facility grid.
#pragma once

#include <QLabel>

#include "desktop/grids/facility_columns.h"
#include "desktop/grids/keyed_grid.h"

namespace tarvo {

class FacilityGrid : public KeyedGrid {
  Q_OBJECT

 public:
  FacilityGrid(Model& model, Feedback& feedback);

  GroupKind Kind() const override { return GroupKind::Facilities; }

  QWidget* MakePage() override;

  // Fills the calculated columns from the model's results.
  void PutFacResults();

  // Reload and PutFacResults in one, which lays the grid out once.
  void ReloadWithResults();

  // Closes the facility of `row` and opens an identical one with its overrides and sister pairs.
  void CloseAndReplace(int row);

  // Tells whether a sister pair names a facility, which may then not be deleted.
  void SetSisterTest(std::function<bool(MapKey)> hasSister) { hasSister_ = std::move(hasSister); }

 signals:
  void SisterPairBroken();
  void SurveyAdjusted();
  void OverridesCopied();
  void SisterPairsCopied();

 private:
  GridRows& Rows() override { return rows_; }
  void DefineColumns() override;
  void ReadRecords() override;
  bool MendRecords(bool tell);
  void RereadRecords() override { rows_.Reread(model_.Facilities); }
  void WriteRecords() override;
  std::optional<Refusal> Check() override;
  bool AfterStore() override;
  std::optional<RowLimit> Limit() const override { return RowLimit::Of(model_.ModelHdr.MaxFac, "facilities"); }
  void InsertNewRow(int row) override;
  bool MayDelete(int row) override;
  void AfterEdits(const std::vector<CellWrite>& edits) override;
  void StyleRow(Sheet& sheet, int row) const override;

  void TakeResults();
  std::optional<Refusal> CheckRow(int row) const;
  std::vector<StoreRefusal> RefusalsOf(const FacilityRow& row) const;
  int ColumnOf(CheckedField field) const;
  RowRefusals RefusalsAfter(int newRows, const std::vector<CellWrite>& cells) const override;
  FacilityRow NewRow(int row) const;
  MapKey KeyBesideNeighbour(int row) const;
  void OfferDotAdjustment(const Facility& facility);

  RecordRows<FacilityRow> rows_;
  std::function<bool(MapKey)> hasSister_;
  QLabel* radius_;
  bool readsResults_ = false;
  bool mendedOnStore_ = false;  // The store mended a record, which the rows show once it is done.
};

}  // namespace tarvo
