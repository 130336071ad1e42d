/*
 * Keeps up to three paths in one list, and each change to that list ends by writing the menu
 * entries again. Load and Save are the only contact with the stored settings.
 */
#include "desktop/mainwindow/recent_files.h"

#include <algorithm>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/settings.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr auto kSection = "model";
constexpr auto kCountKey = "num";

QString FileKey(int index) { return "file" + QString::number(index + 1); }

}  // namespace

QString RecentFiles::MenuItemName(int index) { return Element("mnuFModelFile", index); }

// The program's own settings, not the model.
void RecentFiles::Load() {
  // A count that does not parse gives 0, and the clamp turns a stored 7 into 3 and -1 into 0.
  paths_.resize(std::clamp(ParseInt32(GetSetting(kSection, kCountKey)).value_or(0), 0, kCapacity));
  for (int index = 0; index < paths_.size(); ++index) paths_[index] = GetSetting(kSection, FileKey(index));
  ShowInMenu();
}

void RecentFiles::Save() const {
  // An empty list leaves the stored one as it was.
  if (paths_.isEmpty()) return;
  SaveSetting(kSection, kCountKey, QString::number(paths_.size()));
  for (int index = 0; index < paths_.size(); ++index) SaveSetting(kSection, FileKey(index), paths_[index]);
}

void RecentFiles::Add(const QString& path) {
  paths_.prepend(path);
  if (paths_.size() > kCapacity) paths_.removeLast();
  ShowInMenu();
}

void RecentFiles::AddOpened(const QString& path) {
  if (paths_.size() < kCapacity || paths_.first() != path) Add(path);
}

void RecentFiles::MoveToTop(int index, const QString& path) {
  // Entries added in front only push older ones down, so the search can start at the old index.
  const qsizetype place = paths_.indexOf(path, index);
  if (place >= 0) paths_.removeAt(place);
  Add(path);
}

void RecentFiles::ShowInMenu() {
  for (int index = 0; index < kCapacity; ++index) {
    // Qt shows "&&" as one ampersand; unused entries get empty text.
    menus_.Action(MenuItemName(index)).setText(paths_.value(index).replace("&", "&&"));
  }
}

}  // namespace tarvo
