// Answers the chain picker.
#pragma once

#include <QListWidget>
#include <QPushButton>

#include "support/desktop/user.h"

namespace tarvo {

// Takes the "*" that it offers.
inline Reply UseAllChains() {
  return [](QDialog& picker) { QTest::mouseClick(picker.findChild<QPushButton*>("cmdExit"), Qt::LeftButton); };
}

// Highlights the chains with Ctrl, in this order, moves them over and uses them. Without any it gives up.
inline Reply UseChains(const QStringList& names) {
  return [names](QDialog& picker) {
    auto& possible = User::Find<QListWidget>("lstChainIn");
    for (const QString& name : names) {
      const QListWidgetItem* item = possible.findItems(name, Qt::MatchExactly).value(0);
      possible.scrollToItem(item);
      QTest::mouseClick(possible.viewport(), Qt::LeftButton, Qt::ControlModifier,
                        possible.visualItemRect(item).center());
    }
    for (const char* button : {"cmdMove", "cmdExit"})
      QTest::mouseClick(picker.findChild<QPushButton*>(button), Qt::LeftButton);
  };
}

}  // namespace tarvo
