/*
 * Turns Qt's focus changes and show events into leave, entry and activation handlers for one
 * window. Handlers are not run on the spot: they wait in a list that a queued call empties in
 * order, once the current event is done. While one runs, nothing new is posted, so focus moves
 * made by a handler set off no others.
 */
#include "desktop/platform/windows/window_events.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QScopedValueRollback>

#include "desktop/platform/windows/prompts.h"

namespace tarvo {
namespace {

bool IsCompound(const QWidget* widget) {
  return qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget);
}

WindowEvents::Handler GuardedActivation(WindowEvents::Handler handler) {
  return [handler = std::move(handler)] { Guarded(" Error from sub Form_Activate - Error # ", handler); };
}

}  // namespace

WindowEvents::WindowEvents(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { FocusMovedTo(focused); });
}

WindowEvents* WindowEvents::Of(const QWidget* widget) {
  return widget->window()->findChild<WindowEvents*>(QString(), Qt::FindDirectChildrenOnly);
}

// The control's object name is read here, so it must be set beforehand. A second handler for the
// same control replaces the first.
void WindowEvents::OnLeave(QWidget* control, Handler handler) {
  const QString context = " Error from sub " + control->objectName() + "_LostFocus - Error # ";
  leaveHandlers_[control] = [context, handler = std::move(handler)] { Guarded(context, handler); };
}

void WindowEvents::OnActivated(Handler handler) { activationHandlers_ << GuardedActivation(std::move(handler)); }

void WindowEvents::OnEntered(Handler handler) { entryHandlers_ << GuardedActivation(std::move(handler)); }

void WindowEvents::Flush() {
  if (handling_) return;
  const QScopedValueRollback handling(handling_, true);
  while (!waiting_.isEmpty()) waiting_.takeFirst()();
}

void WindowEvents::LeaveActive() {
  // Handlers already waiting run before the active control's own, which then finishes before this
  // returns. Called from within a handler, this does nothing.
  Flush();
  Left(active_);
  Flush();
}

bool WindowEvents::eventFilter(QObject*, QEvent* event) {
  if (event->spontaneous()) return false;  // Minimising and restoring.
  if (event->type() == QEvent::Show) {
    elsewhere_ = true;
    Activated();
  }
  if (event->type() == QEvent::Hide) {
    // Handlers still waiting are dropped, and with no active control the next showing starts
    // without a leave.
    waiting_.clear();
    active_ = nullptr;
  }
  return false;
}

QWidget* WindowEvents::ControlOf(QWidget* focused) const {
  QWidget* control = focused;
  // The outermost match wins: focus in the line edit of a spin box counts as the spin box, so
  // moving between its parts is no leave. `focused` must lie within the window, or the walk would
  // miss its end.
  for (QWidget* outer = focused; outer != window_; outer = outer->parentWidget()) {
    if (leaveHandlers_.contains(outer) || IsCompound(outer)) control = outer;
  }
  return control;
}

void WindowEvents::FocusMovedTo(QWidget* focused) {
  if (!focused || qobject_cast<QMenuBar*>(focused) || !window_->isVisible()) return;
  const WindowEvents* owner = Of(focused);
  if (owner == this) {
    if (away_) Activated();
    QWidget* const before = std::exchange(active_, ControlOf(focused));
    if (before != active_) Left(before);
  } else if (owner && !away_) {
    away_ = true;
    // A modal window does not count as going elsewhere: no leave handler runs, and the return
    // brings activation handlers but no entry handlers.
    elsewhere_ = !focused->window()->isModal();
    if (elsewhere_) Left(active_);
  }
}

void WindowEvents::Left(QWidget* control) {
  // An unknown or null control yields an empty handler, which posts nothing.
  if (const Handler handler = leaveHandlers_.value(control)) Post(handler);
}

void WindowEvents::Activated() {
  away_ = false;
  if (std::exchange(elsewhere_, false))
    for (const Handler& handler : entryHandlers_) Post(handler);
  for (const Handler& handler : activationHandlers_) Post(handler);
}

void WindowEvents::Post(const Handler& handler) {
  if (handling_) return;
  waiting_ << handler;
  // Several posts queue several flushes; the first empties the list and the others find nothing to
  // do.
  QMetaObject::invokeMethod(this, &WindowEvents::Flush, Qt::QueuedConnection);
}

}  // namespace tarvo
