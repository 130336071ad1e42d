/*
 * Hourglasses nest on Qt's stack of override cursors, which a pause empties and later refills.
 */
#include "desktop/platform/windows/hourglass.h"

#include <QGuiApplication>

namespace tarvo {

Hourglass::Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

Hourglass::~Hourglass() { QGuiApplication::restoreOverrideCursor(); }

HourglassPause::HourglassPause() {
  while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
    // Copied before the pop; prepending puts the bottom cursor first, so the destructor rebuilds
    // the same order.
    paused_.prepend(*cursor);
    QGuiApplication::restoreOverrideCursor();
  }
}

HourglassPause::~HourglassPause() {
  for (const QCursor& cursor : paused_) QGuiApplication::setOverrideCursor(cursor);
}

}  // namespace tarvo
