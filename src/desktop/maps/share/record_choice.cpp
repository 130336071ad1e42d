#include "desktop/maps/share/record_choice.h"

#include "desktop/platform/prompts.h"
#include "engine/base/number_text.h"
#include "engine/model/key_index.h"

namespace tarvo {
namespace {

constexpr int kEntryCharacters = 24;
constexpr int kVisibleEntries = 20;

QString EntryText(const Facility& facility) {
  return KeyText(facility.Key) + "  " + facility.Name.trimmed() + (facility.Closed ? " (closed)" : "");
}

QString EntryText(const Sector& sector) { return KeyText(sector.Key); }

}  // namespace

RecordChoice::RecordChoice(const QString& name, Workspace& work, GroupKind kind, const std::function<void()>& onChosen)
    : model_(work.Data()), kind_(kind) {
  setObjectName(name);
  setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(kEntryCharacters);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMaxVisibleItems(kVisibleEntries);
  connect(this, &QComboBox::activated, this, [name, onChosen] { Guarded(ClickContext(name), onChosen); });
  connect(&work, &Workspace::ModelReplaced, this, &QComboBox::clear);
}

void RecordChoice::ListRecords() {
  const QVariant key = currentData();
  clear();
  addItem(" ");
  const auto list = [this](const auto& records) {
    for (const auto& record : records) addItem(EntryText(record), record.Key);
  };
  kind_ == GroupKind::Facilities ? list(model_.Facilities) : list(model_.Sectors);
  setCurrentIndex(key.isValid() ? std::max(findData(key), 0) : 0);
}

std::optional<int> RecordChoice::Record() const {
  const QVariant key = currentData();
  if (!key.isValid()) return {};
  // The records may have moved in the main window since they were listed.
  const auto find = [&](const auto& records) -> std::optional<int> {
    if (records.Has(currentIndex()) && records[currentIndex()].Key == key.toInt()) return currentIndex();
    return KeyIndex(records).Find(key.toInt());
  };
  return kind_ == GroupKind::Facilities ? find(model_.Facilities) : find(model_.Sectors);
}

}  // namespace tarvo
