#include "desktop/platform/spreadsheet/cell_editor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "desktop/platform/windows/paste_guard.h"

namespace tarvo {
namespace {

constexpr Rgb kRefusedFrame = 0xC62828;
constexpr Rgb kRefusedGround = 0xFFE3E3;

}  // namespace

CellEditor::CellEditor(const Value& value, const Format& format, Mode mode, const QFont& font, QWidget* parent)
    : QFrame(parent), mode_(mode) {
  setFont(font);
  setFrameStyle(Box | Plain);
  setLineWidth(2);
  setForegroundRole(QPalette::WindowText);
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, colors.color(QPalette::Active, QPalette::Highlight));
  setPalette(colors);

  const QString text = mode == Mode::Amending ? value.Text() : QString();
  QWidget* field = format.kind == CellKind::MultiLine ? MakeLines(text, format) : MakeLine(text, format);
  field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  field->installEventFilter(this);
  setFocusProxy(field);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(field);
  opened_ = Text();
}

QString CellEditor::Text() const { return line_ ? line_->text() : lines_->toPlainText(); }

void CellEditor::MarkRefused() {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, kRefusedFrame);
  colors.setColor(QPalette::Base, kRefusedGround);
  setPalette(colors);
  if (line_) line_->selectAll();
}

void CellEditor::Type(QKeyEvent* key) {
  // A key that the field has no use for must not travel up to the grid, which would hand it down again.
  if (!eventFilter(focusProxy(), key)) static_cast<QObject*>(focusProxy())->event(key);
}

bool CellEditor::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool comesBack =
        reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || reason == Qt::ActiveWindowFocusReason;
    if (!comesBack) emit Left();
  }
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (!isKey || !Ends(*static_cast<QKeyEvent*>(event))) return false;
  event->accept();
  if (event->type() == QEvent::KeyPress) emit Ended(static_cast<QKeyEvent*>(event));
  return true;
}

QWidget* CellEditor::MakeLine(const QString& text, const Format& format) {
  line_ = new QLineEdit(this);
  line_->setFrame(false);
  const bool numeric = format.kind == CellKind::Number || format.kind == CellKind::Whole;
  if (numeric) line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (!numeric && format.maxLength > 0) line_->setMaxLength(format.maxLength);
  line_->setText(text);
  // Typing stops at the limit, but a paste is taken as the cell would take it, or refused: one too long is not cut to
  // fit, nor are its lines or cells joined. A number is read as the entry is finished.
  const PasteCheck asIs = [](const QString& whole) -> std::expected<QString, QString> { return whole; };
  GuardPastes(line_, numeric ? asIs : TypedAs(format), [this](const QString& reason) { emit PasteRefused(reason); });
  return line_;
}

QWidget* CellEditor::MakeLines(const QString& text, const Format& format) {
  lines_ = new QPlainTextEdit(text, this);
  lines_->setFrameStyle(NoFrame);
  lines_->document()->setDocumentMargin(1);
  lines_->moveCursor(QTextCursor::End);
  connect(lines_, &QPlainTextEdit::textChanged, this, [this, limit = format.maxLength] {
    const QString text = Text();
    const int excess = static_cast<int>(text.size()) - limit;
    if (limit == 0 || excess <= 0) return;
    QTextCursor typed = lines_->textCursor();
    // Whatever comes off is taken from what was just typed before the cursor, and never half of a character.
    int from = std::max(typed.position() - excess, 0);
    if (from > 0 && from < text.size() && text[from].isLowSurrogate()) --from;
    typed.setPosition(from, QTextCursor::KeepAnchor);
    if (typed.hasSelection()) typed.removeSelectedText();
  });
  return lines_;
}

bool CellEditor::Ends(const QKeyEvent& key) const {
  switch (key.key()) {
    case Qt::Key_Escape: return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return !key.modifiers().testFlag(Qt::ControlModifier);
    case Qt::Key_Return:
    case Qt::Key_Enter: return line_ || key.modifiers().testFlag(Qt::ControlModifier);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return line_;
    case Qt::Key_Left:
    case Qt::Key_Right: return line_ && mode_ == Mode::Typing;
    default: return false;
  }
}

}  // namespace tarvo
