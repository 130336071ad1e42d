// A named menu within a menu or a menu bar.
#pragma once

#include <QMenu>

namespace tarvo {

QMenu* Submenu(auto* holder, const QString& name, const QString& caption) {
  QMenu* menu = holder->addMenu(caption);
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace tarvo
