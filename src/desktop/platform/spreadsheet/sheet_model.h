// A sheet as Qt's item model. It gives a view its indexes, and a screen reader its texts.
#pragma once

#include <QAbstractTableModel>

#include "engine/sheet/sheet.h"

namespace tarvo {

class SheetModel : public QAbstractTableModel {
 public:
  SheetModel(const Sheet& sheet, QObject* parent) : QAbstractTableModel(parent), sheet_(sheet) {}

  // Follows the sheet's size by adding or removing at the end, so that the other indexes stay valid.
  void Resize();

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const Sheet& sheet_;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace tarvo
