/*
 * Reports a wheel turn over a control's middle through Qt's window system interface; the control's
 * window must already have its native handle.
 */
#include "support/desktop/wheel.h"

#include <qpa/qwindowsysteminterface.h>
#include <QWheelEvent>
#include <QWindow>

namespace tarvo {

void TurnWheel(QWidget& control, int notchesUp) {
  const QWidget& window = *control.window();
  QWindow* system = window.windowHandle();
  const QPoint middle = control.rect().center();
  // The window system counts in device pixels.
  const qreal ratio = system->devicePixelRatio();
  // One notch is 120 units of angle, so -1 gives -120, which is down.
  QWindowSystemInterface::handleWheelEvent(system, QPointF(control.mapTo(&window, middle)) * ratio,
                                           QPointF(control.mapToGlobal(middle)) * ratio, {},
                                           {0, notchesUp * QWheelEvent::DefaultDeltasPerStep});
  // The report above is only queued; flushing handles it before the caller goes on.
  QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace tarvo
