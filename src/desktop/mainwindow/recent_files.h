// The model files last opened or saved, newest first, as the entries at the foot of the File menu.
#pragma once

#include <QStringList>

#include "desktop/mainwindow/menus.h"

namespace tarvo {

// A file may be listed more than once.
class RecentFiles {
 public:
  static constexpr int kCapacity = 3;

  explicit RecentFiles(Menus& menus) : menus_(menus) {}

  static QString MenuItemName(int index);
  const QStringList& Paths() const { return paths_; }

  // From and to the per-user settings.
  void Load();
  void Save() const;

  void Add(const QString& path);
  void AddOpened(const QString& path);  // A full list that already starts with it stays as it is.

  // `path` stood at `index` when the user chose it; a save since then may have moved it or pushed it out.
  void MoveToTop(int index, const QString& path);

 private:
  void ShowInMenu();

  Menus& menus_;
  QStringList paths_;
};

}  // namespace tarvo
