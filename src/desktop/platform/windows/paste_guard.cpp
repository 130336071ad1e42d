#include "desktop/platform/windows/paste_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include "desktop/platform/windows/prompts.h"
#include "engine/sheet/tab_text.h"
#include "engine/sheet/typing.h"

namespace tarvo {
namespace {

// The field's own menu names its paste item by its caption, and later versions of the toolkit by its name too.
QAction* PasteAction(const QMenu& menu) {
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu.actions()) {
    if (action->objectName() == "edit-paste" || action->text().section(u'\t', 0, 0) == caption) return action;
  }
  return nullptr;
}

// A paste read as the cells that a grid or a spreadsheet copies: a copied cell comes without the quotes that the copy
// put around it and without the line break that ends its row.
QList<QStringList> AsCells(const QString& pasted) { return SplitTabText(pasted, CopiedBy::Elsewhere); }

class PasteGuard : public QObject {
 public:
  PasteGuard(QLineEdit* line, PasteCheck check, std::function<void(const QString&)> refuse)
      : QObject(line), line_(line), check_(std::move(check)), refuse_(std::move(refuse)) {
    line->installEventFilter(this);
    connect(line, &QLineEdit::textEdited, this, &PasteGuard::DropHalfCharacter);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        return Paste(QApplication::clipboard()->mimeData(), true, line_->cursorPosition()) != Outcome::LeftToTheField;
      case QEvent::ContextMenu: return ShowMenu(*static_cast<QContextMenuEvent*>(event));
      case QEvent::MouseButtonRelease: {
        // Where the window system has a selection, the middle button pastes it where the cursor was put.
        const bool middle = static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        if (!middle || !QApplication::clipboard()->supportsSelection()) return false;
        return Paste(QApplication::clipboard()->mimeData(QClipboard::Selection), false, line_->cursorPosition()) !=
               Outcome::LeftToTheField;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const bool holdsText = drop->mimeData()->hasText() || drop->mimeData()->hasHtml();
        if (drop->source() == line_ || !holdsText) return false;  // Moved within the field, or no text at all.
        const Outcome outcome = Paste(drop->mimeData(), false, line_->cursorPositionAt(drop->position().toPoint()));
        if (outcome == Outcome::LeftToTheField) return false;
        drop->setDropAction(outcome == Outcome::Taken ? Qt::CopyAction : Qt::IgnoreAction);
        drop->accept();
        return true;
      }
      default: return false;
    }
  }

 private:
  enum class Outcome { LeftToTheField, Taken, Refused };

  // A paste of one line that the field holds as it is is left to the field, as is one of nothing at all. A paste of a
  // page alone, which the field would not take, is taken as the text of its cells.
  Outcome Paste(const QMimeData* data, bool overSelection, int at) {
    if (line_->isReadOnly() || !data || data->formats().isEmpty()) return Outcome::LeftToTheField;
    const QString clipboard = data->hasText() ? data->text() : QString();
    if (clipboard.isEmpty() && !data->hasHtml()) {
      refuse_("The clipboard holds no text that the box can take.");
      return Outcome::Refused;
    }
    QStringList cells;
    for (const QStringList& row : clipboard.isEmpty() ? CellsOfPage(data->html()) : AsCells(clipboard)) cells << row;
    // A field holds one text: the text of several cells would run together into another.
    if (cells.size() > 1) {
      refuse_(QString("The paste holds %1 cells, and the box takes the text of one.").arg(cells.size()));
      return Outcome::Refused;
    }
    const QString pasted = cells.value(0);
    QString whole = line_->text();
    if (overSelection && line_->hasSelectedText()) {
      at = line_->selectionStart();
      whole.remove(at, line_->selectedText().size());
    }
    whole.insert(at, pasted);
    const bool oneLine = !pasted.contains(u'\n') && !pasted.contains(u'\r');
    if (whole.size() <= line_->maxLength() && oneLine && pasted == clipboard) return Outcome::LeftToTheField;
    const std::expected<QString, QString> taken = check_(whole);
    if (!taken) {
      refuse_(taken.error());
      return Outcome::Refused;
    }
    line_->selectAll();
    line_->insert(*taken);
    return Outcome::Taken;
  }

  // Typing stops at the maximum length, which the field counts in UTF-16 units, as the files do: of a character that
  // would end past it, the field keeps the first half, which no file or font can show.
  void DropHalfCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (!text[i].isHighSurrogate() || (i + 1 < text.size() && text[i + 1].isLowSurrogate())) continue;
      const int cursor = line_->cursorPosition();
      line_->setText(QString(text).remove(i, 1));
      line_->setCursorPosition(cursor > i ? cursor - 1 : cursor);
      return;
    }
  }

  // The field's own menu, with its paste item passing through here.
  bool ShowMenu(const QContextMenuEvent& event) {
    QMenu* menu = line_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = PasteAction(*menu)) {
      paste->disconnect();
      connect(paste, &QAction::triggered, this, [this] {
        const Outcome outcome = Paste(QApplication::clipboard()->mimeData(), true, line_->cursorPosition());
        if (outcome == Outcome::LeftToTheField) line_->paste();
      });
    }
    menu->popup(event.globalPos());
    return true;
  }

  QLineEdit* line_;
  PasteCheck check_;
  std::function<void(const QString&)> refuse_;
};

}  // namespace

QList<QStringList> CellsOfPage(const QString& html) {
  QTextDocument page;
  page.setHtml(html);
  QList<QStringList> rows;
  for (QTextFrame* frame : page.rootFrame()->childFrames()) {
    const auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    for (int row = 0; row < table->rows(); ++row) {
      QStringList cells;
      for (int col = 0; col < table->columns(); ++col) {
        const QTextTableCell cell = table->cellAt(row, col);
        QTextCursor text(cell.firstCursorPosition());
        text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        // A cell that spans several columns gives its text once, and blanks the others.
        const bool first = cell.row() == row && cell.column() == col;
        cells << (first ? text.selection().toPlainText() : QString());
      }
      rows << cells;
    }
  }
  return rows.isEmpty() ? SplitTabText(page.toPlainText(), CopiedBy::Elsewhere) : rows;
}

void GuardPastes(QLineEdit* line, PasteCheck check, std::function<void(const QString& reason)> refuse) {
  new PasteGuard(line, std::move(check), std::move(refuse));
}

PasteCheck TypedAs(const Format& format) {
  return [format](const QString& whole) -> std::expected<QString, QString> {
    const auto value = TypedValue(whole, format);
    if (!value) return std::unexpected(value.error());
    return value->Text();
  };
}

void GuardPastes(QLineEdit* line, const QString& caption) {
  GuardPastes(line, TypedAs({.kind = CellKind::Text, .maxLength = line->maxLength(), .wholeText = true}),
              [caption](const QString& reason) { ShowMessage(caption + ": " + reason); });
}

}  // namespace tarvo
