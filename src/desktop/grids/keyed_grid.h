// What the facility and sector grids share: the records stay in key order, whatever order the user looks at.
#pragma once

#include "desktop/grids/data_grid.h"
#include "engine/model/designation.h"

namespace tarvo {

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

  static std::optional<Refusal> CheckPosition(int row, float lon, int lonCol, float lat, int latCol);

 private:
  void RememberOrder();

  // The order that the user chose. It lasts for as long as the grid has just these keys.
  std::vector<MapKey> sortedKeys_;
  std::set<MapKey> groupKeys_;
  bool renumbering_ = false;  // Outlasts a refused store, so that the references follow when it succeeds.
};

}  // namespace tarvo
