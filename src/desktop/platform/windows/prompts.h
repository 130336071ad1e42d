// Messages, questions and file dialogs. They stand over the active window and show plain text, in which
// a bare CR breaks the line and "&" is just a character. An empty title means the program's name.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <functional>
#include <optional>

namespace tarvo {

// The window over which a prompt or a dialog should stand: the active modal dialog, or the active window; where for a
// moment none is active, the latest of those that were and are still shown; before any was, a shown window of the
// program, the main window first. Null where none is shown: the prompt then stands over the screen.
QWidget* PromptParent();

// Has the application remember the window that last had the focus, for PromptParent.
void RememberTheActiveWindow(QApplication& application);

// Shows a dialog modally, without the hourglass, and hands the focus back afterwards. Returns its result.
int RunModal(QDialog& dialog);

void ShowMessage(const QString& text, const QString& title = {});

// Closing the box counts as the last answer named.
enum class Answer { Yes, No, Cancel };
Answer AskYesNoCancel(const QString& text, const QString& title = {});
bool AskYesNo(const QString& text, const QString& title = {});
bool AskOkCancel(const QString& text, const QString& title = {});
bool AskRetryCancel(const QString& text, const QString& title = {});

// Nothing when cancelled or left empty.
std::optional<QString> AskText(const QString& prompt, const QString& title = {}, const QString& preset = {});

struct FileQuery {
  QString title;
  QString filter;  // Descriptions and patterns in turn: "Tab files (*.tab)|*.tab|All files|*.*".
  QString folder;
  QString name;
  QString extension;  // Added to a typed name that has none.
};

// Nothing when cancelled. Whether to replace a file is not asked.
std::optional<QString> AskOpenFile(const FileQuery& query);
std::optional<QString> AskSaveFile(const FileQuery& query);

// Qt's own column widths in a file dialog's list of details cut sizes and dates short: the name takes what the others
// leave. The dialog takes the size that the program's file dialogs have.
void FitFileColumns(QFileDialog& dialog);

// Runs `work`; a failure in it ends in the standard "Error" box, whose text opens with `context`.
// Returns whether the work ran to its end.
bool Guarded(const QString& context, const std::function<void()>& work, const QString& title = "Error");

// The usual context: " Error from sub mnuAbout_Click - Error # " for "mnuAbout".
QString ClickContext(const QString& control);

}  // namespace tarvo
