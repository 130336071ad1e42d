// What the survey and site grids share: they show one record of a table, chosen in a list above them.
#pragma once

#include <QComboBox>

#include "desktop/grids/data_grid.h"

namespace tarvo {

class ChosenRecordGrid : public DataGrid {
  Q_OBJECT

 public:
  void Load() override;

  // Shows that record. Edits to the one shown so far must have been stored.
  void Show(int record);

 protected:
  ChosenRecordGrid(GridTraits traits, const QString& listName, Model& model, Feedback& feedback);

  // One entry for each record.
  virtual QStringList ListEntries() const = 0;
  virtual void ReadChosen() = 0;

  // 0 when the table is empty.
  int Chosen() const { return chosen_; }
  QComboBox* List() const { return list_; }

  // The page, with the groups of controls at the left of the grid.
  QWidget* PageBeside(const QWidgetList& groups, QWidget& firstControl) const;

  // Whether one more record fits. If not, says so and turns to the header page, where the maximum is.
  bool HasRoom(int maximum, const QString& thing);

 signals:
  void HeaderPageWanted();

 private:
  void ReadRecords() final;
  void Choose(int record);

  QComboBox* list_;
  int chosen_ = 0;
};

}  // namespace tarvo
