// Builds the menu bar from its table and keeps its items shown and enabled.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <vector>

#include "desktop/mainwindow/menu_table.h"

namespace tarvo {

class Menus {
 public:
  explicit Menus(QMenuBar* bar);

  // Throws for a name that the table lacks.
  QAction& Action(const QString& name) const;

  // Until then a command stays disabled.
  void Bind(const QString& name, const std::function<void()>& command);

  // An item without a caption stays hidden.
  void Refresh(const std::function<bool(When)>& holds);

 private:
  struct Item {
    const MenuItem* row;
    QAction* action;
    QAction* parent;
    bool usable;  // A submenu, or a command that is bound.
  };

  std::size_t IndexOf(const QString& name) const;

  std::vector<Item> items_;
};

}  // namespace tarvo
