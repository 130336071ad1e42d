// A person at the keyboard: works controls with real key and mouse events, and answers prompts.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <functional>

#include "support/engine/testing.h"

namespace tarvo {

// What to do when a modal dialog opens. It must leave the dialog closed.
using Reply = std::function<void(QDialog&)>;

Reply Press(QMessageBox::StandardButton button);
inline Reply Yes() { return Press(QMessageBox::Yes); }
inline Reply No() { return Press(QMessageBox::No); }
inline Reply Ok() { return Press(QMessageBox::Ok); }
inline Reply Retry() { return Press(QMessageBox::Retry); }
Reply Enter(const QString& text);  // Into an input box; or a path, into a file dialog.
Reply Cancel();                    // Esc.

// A message with only an OK button is noted and dismissed. Every other modal dialog takes the next expected reply.
// The test fails on a dialog without a reply, on a reply that is never used, and on an "Error" box it did not take.
class User : public QObject {
 public:
  User();
  ~User() override;

  void Expect(const QList<Reply>& replies) { replies_ << replies; }

  // For the dialogs that no expected reply is left for.
  void AnswerTheRest(Reply reply) { standingReply_ = std::move(reply); }

  // The texts of the messages, questions and input boxes since the last call.
  QStringList TakeMessages();

  // Lets the program handle everything that is waiting.
  static void Settle();

  // A control, action or window by its name; one in a shown window is preferred. Throws when there is none.
  template <class T = QWidget>
  static T& Find(const QString& name) {
    return dynamic_cast<T&>(FindObject(name));
  }
  static bool IsShown(const QString& name);
  static QString TextOf(const QString& control) { return Find(control).property("text").toString(); }

  // Whether the button of a mouse mode is pink.
  static bool IsOn(const QString& button) { return Find(button).palette().button().color() == QColor(255, 210, 210); }

  // These first bring the control's window and page to the front.
  static void Focus(const QString& control);
  void Click(const QString& control, const QList<Reply>& replies = {});
  static void Type(const QString& field, const QString& text);  // Replaces the text; the focus stays.
  static void Choose(const QString& choice, int index);
  static void SelectCell(const QString& grid, int row, int col);
  static void TypeInCell(const QString& grid, int row, int col, const QString& text);  // The editor stays open.

  // Replies to a dialog of the program's own. Filling types into its fields before it clicks the button.
  Reply Clicking(const QString& button) { return Filling({}, button); }
  Reply Filling(const QList<std::pair<QString, QString>>& fields, const QString& button);

  // To whatever has the focus.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

  // A menu item of any window; it must be enabled.
  void Run(const QString& menuItem, const QList<Reply>& replies = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static QObject& FindObject(const QString& name);
  void Answer(QDialog& dialog);
  void Act(const QString& what, const QList<Reply>& replies, const std::function<void()>& action);

  QList<Reply> replies_;
  Reply standingReply_;
  QStringList messages_;
};

}  // namespace tarvo
