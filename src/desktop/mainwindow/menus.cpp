/*
 * Turns the flat rows of the menu table into nested Qt menus and keeps an item for each named row,
 * which the later calls find by name. A command stays disabled until Bind gives it a function, and
 * Refresh then applies the caller's conditions to the whole bar.
 */
#include "desktop/mainwindow/menus.h"

#include <QMenu>
#include <algorithm>

#include "engine/base/failure.h"

namespace tarvo {

Menus::Menus(QMenuBar* bar) {
  const auto table = MenuTable();
  QList<QMenu*> open;  // The submenus that lead to the row in hand.
  for (auto row = table.begin(); row != table.end(); ++row) {
    // Drops the submenus that the row is no longer inside: after rows at depths 0, 1 and 2, a row
    // at depth 1 cuts the list to one entry, its parent. A row may be at most one deeper than the
    // submenu before it, or null menus would fill the gap.
    open.resize(row->depth);
    QMenu* parent = open.isEmpty() ? nullptr : open.last();
    if (!row->name) {
      parent->addSeparator();
      continue;
    }
    QWidget* holder = parent ? static_cast<QWidget*>(parent) : bar;
    const bool isSubmenu = row + 1 != table.end() && row[1].depth > row->depth;
    if (isSubmenu) open << new QMenu(row->caption, holder);
    QAction* action = isSubmenu ? open.last()->menuAction() : new QAction(row->caption, holder);
    action->setObjectName(row->name);
    action->setShortcut(QKeySequence(row->shortcut));
    holder->addAction(action);
    items_.push_back({&*row, action, parent ? parent->menuAction() : nullptr, isSubmenu});
  }
}

QAction& Menus::Action(const QString& name) const { return *items_[IndexOf(name)].action; }

void Menus::Bind(const QString& name, const std::function<void()>& command) {
  Item& item = items_[IndexOf(name)];
  item.usable = true;
  QObject::connect(item.action, &QAction::triggered, item.action, command);
}

void Menus::Refresh(const std::function<bool(When)>& holds) {
  // Parents come first. Their state is handed down, or a shortcut would reach into a disabled menu.
  for (const auto& [row, action, parent, usable] : items_) {
    action->setVisible(holds(row->shown) && !action->text().isEmpty());
    action->setEnabled(usable && holds(row->enabled) && (!parent || parent->isEnabled()));
  }
}

std::size_t Menus::IndexOf(const QString& name) const {
  const auto found = std::ranges::find_if(items_, [&](const Item& item) { return name == item.row->name; });
  if (found == items_.end()) throw Failure(ErrorNumber::InvalidCall, "No menu item " + name);
  return found - items_.begin();
}

}  // namespace tarvo
