// Turns Qt's many focus changes into two events that mean what they say.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tarvo {

// "The user left this control" fires when the focus goes on to another control of the window or to another of the
// program's modeless windows. "The window was shown or returned to" fires on showing it and on coming back from
// another Window or Dialog. Neither fires for a menu, a prompt, a cell editor or a switch to another program.
//
// Handlers run from the event loop, not in the middle of Qt's focus change, so they may show messages and move the
// focus. None is entered again from its own message box, and the focus changes they cause raise no events.
class WindowEvents : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void()>;

  explicit WindowEvents(QWidget* window);

  // Of the Window or Dialog that holds `widget`, or null.
  static WindowEvents* Of(const QWidget* widget);

  void OnLeave(QWidget* control, Handler handler);
  void OnActivated(Handler handler);

  // As OnActivated, but not on coming back from a modal dialog: only when the user may have worked elsewhere.
  void OnEntered(Handler handler);

  // The control that has the focus, or had it before a menu or prompt took it. A cell editor counts as its grid.
  QWidget* ActiveControl() const { return active_; }

  // Queues a handler behind those that are waiting. Ignored while a handler runs.
  void Post(const Handler& handler);

  // Runs the handlers that are waiting for the event loop.
  void Flush();

  // Flush, then the active control's leave handler: a command does not move the focus, yet must see what was typed.
  void LeaveActive();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* ControlOf(QWidget* focused) const;
  void FocusMovedTo(QWidget* focused);
  void Left(QWidget* control);
  void Activated();

  QWidget* window_;
  QPointer<QWidget> active_;
  QHash<const QWidget*, Handler> leaveHandlers_;
  QList<Handler> activationHandlers_;
  QList<Handler> entryHandlers_;
  QList<Handler> waiting_;
  bool away_ = false;
  bool elsewhere_ = false;  // Hidden, or left for a modeless window.
  bool handling_ = false;
};

}  // namespace tarvo
