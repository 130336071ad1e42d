/*
 * Shows one record of a table at a time. Choosing another in the list first stores the edits to
 * the one shown, then loads the new one, and that load refills the list as well. Records count
 * from 1 and list entries from 0.
 */
#include "desktop/grids/chosen_record_grid.h"

#include "desktop/platform/windows/forms.h"

namespace tarvo {

ChosenRecordGrid::ChosenRecordGrid(GridTraits traits, const QString& listName, Model& model, Feedback& feedback)
    : DataGrid(std::move(traits), model, feedback),
      list_(Choice(listName, {}, [this](int index) { Choose(index + 1); })) {
  list_->setMinimumContentsLength(10);
}

void ChosenRecordGrid::Load() { Show(1); }

void ChosenRecordGrid::Show(int record) {
  chosen_ = record;
  DataGrid::Load();
}

void ChosenRecordGrid::ReadRecords() {
  // Clearing and filling the list moves its current index, which must not pass for a choice by the
  // user.
  const QSignalBlocker quiet(list_);
  list_->clear();
  list_->addItems(ListEntries());
  // With 3 entries a wanted record 5 becomes 3; with none, 1 becomes 0 and the index -1, which
  // selects nothing.
  chosen_ = std::min(std::max(chosen_, 1), list_->count());
  list_->setCurrentIndex(chosen_ - 1);
  ReadChosen();
}

void ChosenRecordGrid::Choose(int record) {
  // A refused store leaves the old record on show, so the list goes back to it.
  if (StoreChanges()) return Show(record);
  const QSignalBlocker quiet(list_);
  list_->setCurrentIndex(chosen_ - 1);
}

QWidget* ChosenRecordGrid::PageBeside(const QWidgetList& groups, QWidget& firstControl) const {
  QBoxLayout* side = Stack({});
  for (QWidget* group : groups) side->addWidget(group);
  side->addStretch();
  QBoxLayout* layout = Across({side, &View()});
  layout->setStretchFactor(&View(), 1);
  QWidget* page = Panel(layout);
  page->setFocusProxy(&firstControl);
  return page;
}

bool ChosenRecordGrid::HasRoom(int maximum, const QString& thing) {
  if (list_->count() < maximum) return true;
  const QString reason = maximum == 0 ? "maximum is 0" : "number of " + thing + "s is already at the maximum";
  feedback_.Message("You may not add a " + thing + " when the " + reason + " - Change this on the Header Info tab.");
  emit HeaderPageWanted();
  return false;
}

}  // namespace tarvo
