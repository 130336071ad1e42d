// A drop-down list of the facilities or the sectors, after a blank entry.
#pragma once

#include <QComboBox>
#include <functional>
#include <optional>

#include "desktop/mainwindow/workspace.h"
#include "engine/maps/record_mark.h"

namespace tarvo {

class RecordChoice : public QComboBox {
 public:
  // `onChosen` runs after a choice by the user.
  RecordChoice(const QString& name, Workspace& work, GroupKind kind, const std::function<void()>& onChosen);

  // Lists the records as they now are. The choice stays with its key, while there is such a record.
  void ListRecords();

  std::optional<int> Record() const;
  void SetRecord(std::optional<int> record) { setCurrentIndex(record.value_or(0)); }

 private:
  const Model& model_;
  const GroupKind kind_;
  Table<RecordMark> marks_;  // By entry: the records may have moved since they were listed.
};

}  // namespace tarvo
