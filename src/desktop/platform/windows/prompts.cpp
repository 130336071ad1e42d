#include "desktop/platform/windows/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTreeView>
#include <QWindow>

#include "desktop/platform/windows/file_icons.h"
#include "desktop/platform/windows/hourglass.h"
#include "desktop/platform/windows/window_placement.h"
#include "engine/base/failure.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

constexpr int kInputWidth = 440;
constexpr QSize kFileDialogSize(820, 480);

QString Caption(const QString& title) { return title.isEmpty() ? QApplication::applicationName() : title; }

int Exec(QDialog& prompt, const QString& title) {
  prompt.setWindowTitle(Caption(title));
  return RunModal(prompt);
}

// Qt fits a message box to its text as it shows it, and again at every request to lay it out, and a title bar would
// cut a longer caption short. It is sized once, before it is centred and before the window manager sees it: a window
// manager may put a box that changes its size while being mapped anywhere, even above the screen (openbox 3.6.1).
class MessageBox : public PlacedWithinRoom<QMessageBox> {
 public:
  using PlacedWithinRoom::PlacedWithinRoom;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && isVisible()) return QDialog::event(event);
    return QMessageBox::event(event);
  }

  void ShowItself(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    FitCaption();
  }

 private:
  void FitCaption() {
    const int wanted = CaptionWidth(*this);
    if (width() >= wanted) return;
    setFixedSize(wanted, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted) : height());
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }
};

// The first button is the default, and the last one answers Esc.
QMessageBox::StandardButton Ask(const QString& text, const QString& title,
                                std::initializer_list<QMessageBox::StandardButton> buttons) {
  MessageBox box(PromptParent());
  box.setIcon(buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Information);
  box.setTextFormat(Qt::PlainText);
  box.setText(WithLineBreaks(text));
  for (const auto button : buttons) box.addButton(button);
  box.setDefaultButton(*buttons.begin());
  box.setEscapeButton(*std::rbegin(buttons));
  return static_cast<QMessageBox::StandardButton>(Exec(box, title));
}

// Qt wants "Description (patterns)", and to it "*.*" would mean only names with a period.
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].section(u'(', 0, 0).trimmed();
    filters << description + " (" + parts[i + 1].trimmed().replace("*.*", "*").replace(u';', u' ') + u')';
  }
  return filters;
}

// A typed name is trimmed before the dialog resolves it, or "  /tmp/a" would be taken as a name in the folder shown.
class FileDialog : public PlacedWithinRoom<QFileDialog> {
 public:
  using PlacedWithinRoom::PlacedWithinRoom;

  void accept() override {
    if (auto* name = findChild<QLineEdit*>("fileNameEdit"); name && name->text() != name->text().trimmed())
      name->setText(name->text().trimmed());
    QFileDialog::accept();
  }
};

std::optional<QString> AskFile(const FileQuery& query, QFileDialog::AcceptMode mode) {
  const bool opening = mode == QFileDialog::AcceptOpen;
  NameOnlyIconProvider icons;  // Made first, as the dialog's listing may ask it for icons till the dialog is gone.
  FileDialog dialog(PromptParent());
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setIconProvider(&icons);  // Once the dialog has its own widgets, which would otherwise ignore it.
  dialog.setAcceptMode(mode);
  dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!query.filter.isEmpty()) dialog.setNameFilters(NameFilters(query.filter));
  if (!query.folder.trimmed().isEmpty()) dialog.setDirectory(LocalPath(query.folder.trimmed()));
  dialog.setDefaultSuffix(query.extension);
  dialog.selectFile(LocalPath(query.name));
  FitFileColumns(dialog);
  const QString title = !query.title.isEmpty() ? query.title : opening ? "Open" : "Save As";
  if (Exec(dialog, title) != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace

// The list of details is a child of Qt's own making, known only by its name (Qt 6.4.2); a Qt that names it otherwise
// keeps its own widths.
void FitFileColumns(QFileDialog& dialog) {
  if (auto* list = dialog.findChild<QTreeView*>("treeView"); list && list->header()) {
    QHeaderView* columns = list->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
  } else {
    qCWarning(placementLog) << "The file dialog has no list named treeView: its columns keep Qt's widths";
  }
  dialog.resize(kFileDialogSize);
}

namespace {

// Whether a prompt may stand over the window: a shown window of the program's own that a person works in, neither a
// popup, a tooltip, a tool window nor the splash.
bool CanStandOver(const QWidget* window) {
  if (!window || !window->isWindow() || !window->isVisible() || !window->windowHandle()) return false;
  const Qt::WindowType type = window->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Tool && type != Qt::SplashScreen &&
         type != Qt::Desktop;
}

// The windows that last had the focus, the latest last. For a moment as the focus moves (a menu closing, a window
// manager under load handing the focus on), Qt counts no window as active, and a prompt made then would stand over no
// window: the window manager would then neither keep it above the window that asked nor centre it there. The window
// that was last active may by then be a prompt that has closed, so those before it are kept too.
class LastActiveWindows : public QObject {
  Q_OBJECT

 public:
  explicit LastActiveWindows(QGuiApplication& application) : QObject(&application) {
    connect(&application, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (focus && window->windowHandle() == focus && CanStandOver(window)) Remember(window);
      }
    });
  }

  // The latest that a prompt may still stand over.
  QWidget* Window() const {
    for (auto window = last_.rbegin(); window != last_.rend(); ++window) {
      if (CanStandOver(*window)) return *window;
    }
    return nullptr;
  }

 private:
  static constexpr qsizetype kKept = 8;

  void Remember(QWidget* window) {
    last_.removeIf([window](const QPointer<QWidget>& kept) { return !kept || kept == window; });
    last_ << window;
    if (last_.size() > kKept) last_.removeFirst();
  }

  QList<QPointer<QWidget>> last_;
};

}  // namespace

void RememberTheActiveWindow(QApplication& application) {
  if (!application.findChild<LastActiveWindows*>(QString(), Qt::FindDirectChildrenOnly))
    new LastActiveWindows(application);
}

QWidget* PromptParent() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* window = modal ? modal : QApplication::activeWindow();
  // A dialog that has just closed can still count as active, and is about to be destroyed.
  while (window && !window->isVisible()) window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (CanStandOver(window)) return window;
  if (const auto* last = qApp->findChild<LastActiveWindows*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (QWidget* latest = last->Window()) return latest;
  }
  // Before any window has been active (no window manager yet, or none at all): a shown window of the program, the
  // main window first.
  QWidget* shown = nullptr;
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (!CanStandOver(other)) continue;
    if (qobject_cast<QMainWindow*>(other) && !other->parentWidget()) return other;
    if (!shown) shown = other;
  }
  return shown;
}

int RunModal(QDialog& dialog) {
  const HourglassPause pause;
  const int result = dialog.exec();
  // A file dialog can end with its list of completions still open. Qt ignores an activation for as long as there is
  // a popup, and no control of the parent would get the focus again.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // The command goes on at once, and may ask which window is active before the window system would get round to it.
  if (QWidget* parent = dialog.parentWidget(); parent && parent->isVisible()) parent->activateWindow();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return result;
}

void ShowMessage(const QString& text, const QString& title) { Ask(text, title, {QMessageBox::Ok}); }

Answer AskYesNoCancel(const QString& text, const QString& title) {
  const auto button = Ask(text, title, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel});
  return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool AskYesNo(const QString& text, const QString& title) {
  return Ask(text, title, {QMessageBox::Yes, QMessageBox::No}) == QMessageBox::Yes;
}

bool AskOkCancel(const QString& text, const QString& title) {
  return Ask(text, title, {QMessageBox::Ok, QMessageBox::Cancel}) == QMessageBox::Ok;
}

bool AskRetryCancel(const QString& text, const QString& title) {
  return Ask(text, title, {QMessageBox::Retry, QMessageBox::Cancel}) == QMessageBox::Retry;
}

std::optional<QString> AskText(const QString& prompt, const QString& title, const QString& preset) {
  PlacedWithinRoom<QInputDialog> dialog(PromptParent());
  dialog.setLabelText(WithLineBreaks(prompt));
  dialog.setTextValue(preset);
  dialog.setOkButtonText("OK");  // Makes the dialog lay itself out, which would otherwise undo the next lines.
  auto* label = dialog.findChild<QLabel*>();
  label->setBuddy(nullptr);  // Only a label with a buddy takes "&" for a mnemonic.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  // The dialog keeps to its layout's size, so a title that needs more room than the label widens the label.
  dialog.setWindowTitle(Caption(title));
  const QMargins margins = dialog.layout()->contentsMargins();
  const int width = std::max(kInputWidth, CaptionWidth(dialog) - margins.left() - margins.right());
  label->setMinimumWidth(width);
  label->setMinimumHeight(label->heightForWidth(width));
  if (Exec(dialog, title) != QDialog::Accepted || dialog.textValue().isEmpty()) return {};
  return dialog.textValue();
}

std::optional<QString> AskOpenFile(const FileQuery& query) { return AskFile(query, QFileDialog::AcceptOpen); }

std::optional<QString> AskSaveFile(const FileQuery& query) { return AskFile(query, QFileDialog::AcceptSave); }

bool Guarded(const QString& context, const std::function<void()>& work, const QString& title) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    ShowMessage(FailureText(context, error), title);
    return false;
  }
}

QString ClickContext(const QString& control) { return " Error from sub " + control + "_Click - Error # "; }

}  // namespace tarvo

#include "prompts.moc"
