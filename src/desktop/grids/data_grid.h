// A grid that edits one table. The rows are a copy: edits reach the model when the grid is stored, all together
// or, when a check refuses them, not at all.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <set>

#include "desktop/grids/grid_editor.h"
#include "desktop/grids/grid_rows.h"
#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

struct GridTraits {
  QString name;
  QString loader, subject;           // For the report of a failed load: "LoadBarGrid", "barrier grid".
  Stale rowEffect = Stale::Nothing;  // Of a row that comes or goes.
  int frozenColumns = 0;
  bool fitsColumns = true;
};

// Why a grid cannot be stored.
struct Refusal {
  int row = 0;
  int col = 0;
  QString text;
  QString title;
  bool curedElsewhere = false;  // The user may need another page to put it right, and is not held on this one.
  QWidget* field = nullptr;     // When the fault is in a field beside the grid, and not in a cell.
};

// Why a typed or pasted value is not taken.
struct Rejection {
  QString reason;
  Value instead;  // What the cell gets.
  bool holdsCursor = false;
};

struct RowLimit {
  int maximum = 0;
  QString refusal;

  // For a table whose maximum stands on the header page.
  static RowLimit Of(int maximum, const QString& things);
};

inline const QString kRequiredCellText = QStringLiteral("Fill in required variable");

class DataGrid : public QObject, public GridEditor {
  Q_OBJECT

 public:
  Grid& View() const override { return *view_; }

  // Called once: the widget that holds the view and whatever goes with it.
  virtual QWidget* MakePage();

  // Those whose contents the grid stores.
  virtual QWidgetList Controls() const { return {view_}; }

  // Show the model's records, and drop the edits that were not stored. Reload keeps the user's place.
  virtual void Load() { ShowRecords(true); }
  void Reload() { ShowRecords(false); }

  // Follows the header's units, dates and names, and leaves the rows as they are.
  void RefreshLayout();

  bool IsChanged() const { return changed_; }
  void MarkChanged();

  // All three take in the cell that is being edited. A refused grid stays changed until its own store succeeds.
  bool Store() { return TakeEntry(Occasion::Command) && StoreRows(Occasion::Command); }
  bool StoreChanges() { return StoreChanges(Occasion::Command); }
  void Leave() { StoreChanges(Occasion::Leaving); }

  // The record that a row shows; 0 for a row that has not been stored yet.
  int RecordOf(int row) const { return Rows().RecordOf(row); }

  bool AppendRows(int count) { return InsertRows(Rows().Count() + 1, count); }
  bool InsertRows(int row, int count) override;
  bool MayDelete(int /*row*/) override { return Limit().has_value(); }
  void DeleteRows(const RowSet& rows) override;
  void SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) override;
  std::optional<ColumnArithmetic> Arithmetic(int col) const override;
  void Write(const std::vector<CellWrite>& cells) override;
  std::expected<Value, QString> Typed(CellPos cell, const QString& text, const Value& held) const;

  // The rule of the field that a column holds, where the door describes one.
  std::optional<FieldRule> ColumnRule(int col) const { return Rows().Look(col).rule; }

  // Brings the grid's page to the front and gives the grid the focus.
  void Reveal();

 signals:
  void PageWanted();
  void Stored();

 protected:
  // The view belongs to the page that lays it out.
  DataGrid(GridTraits traits, Model& model, Feedback& feedback);

  virtual GridRows& Rows() = 0;
  const GridRows& Rows() const { return const_cast<DataGrid*>(this)->Rows(); }

  virtual void DefineColumns() = 0;
  virtual void ReadRecords() = 0;
  virtual void WriteRecords() = 0;

  // Takes over what has changed in the records since they were read, leaving the rows in their order.
  virtual void RereadRecords() {}

  // May put the rows in the order in which they are stored.
  virtual std::optional<Refusal> Check() { return {}; }

  // Runs with the records written and the rows not yet shown again; returns whether a waiting command may go on.
  virtual bool AfterStore() { return true; }

  // Without a limit the grid's rows are fixed.
  virtual std::optional<RowLimit> Limit() const { return {}; }
  virtual void InsertNewRow(int /*row*/) {}

  // The checks of what the user typed or pasted: of each value before it is taken, and of the rows once all are in.
  virtual std::optional<Rejection> CheckEdit(const CellWrite& /*edit*/) const { return {}; }
  virtual void AfterEdits(const std::vector<CellWrite>& /*edits*/) {}

  // What the column table cannot say about the sheet as a whole, and about single rows.
  virtual void StyleSheet(Sheet& /*sheet*/) const {}
  virtual void StyleRow(Sheet& /*sheet*/, int /*row*/) const {}

  // The next attempt to leave the active cell fails.
  void HoldCursor() { holdsCursor_ = true; }

  // Comes before the first change to the rows. Saving and switching the mode alter fields that have no column, and
  // a store must not put their old values back.
  void CatchUp();

  void ShowRows(int firstRow = 1);
  void MarkStale(Stale stage);

  Model& model_;
  Feedback& feedback_;

 private:
  enum class Occasion { Leaving, Command };

  void ShowRecords(bool afresh);
  void LayOut();
  Sheet LaidOut();
  void ShowRows(Sheet& sheet, int firstRow, int lastRow) const;
  void ShowRow(Sheet& sheet, int row) const;
  void ShowValues(int row);
  void TakeEdits(std::vector<CellWrite> edits);
  bool TakeEntry(Occasion occasion);
  bool StoreChanges(Occasion occasion);
  bool StoreRows(Occasion occasion);
  void Refuse(const Refusal& refusal, Occasion occasion);

  const GridTraits traits_;
  Grid* view_;
  bool changed_ = false;
  bool storing_ = false;
  bool holdsCursor_ = false;
  QTimer justRefused_;        // One click can both leave the grid and start a command, and earns one message.
  std::set<Stale> unstored_;  // Marked again by the store, since the model may be calculated in between.
  struct FittedColumn {
    std::uint64_t digest;
    double width;
  };
  std::vector<FittedColumn> fitted_;  // Of the last fit, by column.
};

}  // namespace tarvo
