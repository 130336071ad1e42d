/*
 * Fills a drop-down list with records and finds the record behind the current entry. A mark is
 * kept beside each listed record, so a choice can be traced after records have moved, and Record
 * gives nothing once the mark no longer finds one.
 */
#include "desktop/maps/share/record_choice.h"

#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"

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
  // Qt sends activated for the user's choices and not for setCurrentIndex, so SetRecord does not
  // run onChosen.
  connect(this, &QComboBox::activated, this, [name, onChosen] { Guarded(ClickContext(name), onChosen); });
  connect(&work, &Workspace::ModelReplaced, this, &QComboBox::clear);
}

void RecordChoice::ListRecords() {
  // Read before the list and the marks are cleared, as both are needed to find it.
  const std::optional<int> chosen = Record();
  clear();
  // The blank takes entry 0, so record 1 becomes entry 1. SetRecord depends on this when it uses a
  // record's index as the entry's.
  addItem(" ");
  marks_.Clear();
  const auto list = [this](const auto& records) {
    for (const int record : records.Indexes()) {
      addItem(EntryText(records[record]));
      marks_.Append({records, record});
    }
  };
  kind_ == GroupKind::Facilities ? list(model_.Facilities) : list(model_.Sectors);
  SetRecord(chosen);
}

std::optional<int> RecordChoice::Record() const {
  // The blank entry and an emptied list have no mark, and so give no record.
  if (!marks_.Has(currentIndex())) return {};
  const RecordMark& mark = marks_[currentIndex()];
  return kind_ == GroupKind::Facilities ? mark.In(model_.Facilities) : mark.In(model_.Sectors);
}

}  // namespace tarvo
