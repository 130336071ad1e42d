// What the facility and sector grids share: the records stay in key order, whatever order the user looks at.
#pragma once

#include <map>

#include "desktop/grids/data_grid.h"
#include "engine/model/designation.h"
#include "engine/model/store_checks.h"

namespace tarvo {

// By row, the refusals of each row refused.
using RowRefusals = std::map<int, std::vector<StoreRefusal>>;

class KeyedGrid : public DataGrid {
  Q_OBJECT

 public:
  virtual GroupKind Kind() const = 0;
  MapKey KeyAt(int row) const;

  // The stored records, in the order on screen.
  Members RecordsOnScreen() const;

  // The stored records of the highlighted rows, each once, in record order.
  Members HighlightedRecords() const;

  void Load() override;

  // The next reload or store shows the records in their own order.
  void ForgetOrder();

  void SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) override;

  // Shows the members first, with their keys highlighted. The grid must hold no unstored rows.
  void SortMembersFirst(const Members& members);

  // Gives the rows the keys 1, 2, 3... and stores them. Whatever names a record follows it to its new key.
  void Renumber();

  // What the store would refuse, in its words, of each row that `cells` write once `newRows` rows are appended for
  // them, as a write and a store would leave the rows. Nothing is changed.
  virtual RowRefusals RefusalsAfter(int newRows, const std::vector<CellWrite>& cells) const = 0;

 signals:
  void Renumbered();

 protected:
  using DataGrid::DataGrid;

  // The steps of a load and a store. The first leaves the rows in key order.
  std::optional<Refusal> CheckKeys(const QString& duplicateText);
  void BeforeWriting();
  void RestoreOrder();

  // The keys of the members that a group sort put first.
  const std::set<MapKey>& GroupKeys() const { return groupKeys_; }

  // The store's refusals of each row of `rows` that `cells` write, after `newRows` rows made by `newRow(row)` are
  // appended to them: as RefusalsAfter, on a copy.
  template <class Row>
  static RowRefusals TrialRefusals(RecordRows<Row> rows, int newRows, const std::vector<CellWrite>& cells,
                                   const auto& newRow, const auto& refusalsOf) {
    for (int added = 0; added < newRows; ++added) rows.Insert(rows.Count() + 1, newRow(rows.Count() + 1));
    RowRefusals refused;
    for (const CellWrite& cell : cells) {
      // What a cell refuses, the grid's own write reports; here it is only left out of the trial.
      if (cell.row >= 1 && cell.row <= rows.Count()) (void)rows.Put(cell.row, cell.col, cell.value);
    }
    for (const CellWrite& cell : cells) {
      if (refused.contains(cell.row) || cell.row < 1 || cell.row > rows.Count()) continue;
      if (std::vector<StoreRefusal> refusals = refusalsOf(rows[cell.row]); !refusals.empty()) {
        refused.emplace(cell.row, std::move(refusals));
      }
    }
    return refused;
  }

 private:
  void RememberOrder();

  // The order that the user chose. It lasts for as long as the grid has just these keys.
  std::vector<MapKey> sortedKeys_;
  std::set<MapKey> groupKeys_;
  bool renumbering_ = false;  // Outlasts a refused store, so that the references follow when it succeeds.
};

}  // namespace tarvo
