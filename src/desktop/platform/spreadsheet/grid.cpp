/*
 * Turns keys, mouse presses and the clipboard into changes of the sheet, and holds the one open
 * entry. An entry lives in `editor_`, with its cell in `edited_` and the value it started from in
 * `editedValue_`. Copying, pasting and pressing the mouse first call CommitEdit and stop if the
 * cell refuses the text. What the user changes ends in Change, which writes the cells and then
 * emits a single signal. Reasons for a refusal go to one label, which PlaceOverlays keeps beside
 * the active or edited cell, together with the editor.
 */
#include "desktop/platform/spreadsheet/grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>

#include "desktop/platform/windows/keys.h"
#include "desktop/platform/windows/paste_guard.h"
#include "engine/sheet/tab_text.h"
#include "engine/sheet/typing.h"

namespace tarvo {
namespace {

// Other programs get the cells as they are shown; another grid gets every digit.
constexpr char kExactCells[] = "application/x-tarvo-cells";

// In units of Layout().Character(), so that a narrow column still gives room to type.
constexpr int kLeastEditorCharacters = 8;

// What the clipboard holds, as cells: another grid's every digit, another program's text, or the cells of its page
// where it gives no text. Nothing where it holds none of them.
std::optional<QList<QStringList>> ClipboardCells() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return std::nullopt;
  // Asked first, because Copy puts the shown text on the clipboard beside the exact cells, and the
  // text may have lost digits.
  if (data->hasFormat(kExactCells)) return SplitTabText(QString::fromUtf8(data->data(kExactCells)), CopiedBy::Grid);
  if (data->hasText() && !data->text().isEmpty()) return SplitTabText(data->text(), CopiedBy::Elsewhere);
  if (data->hasHtml()) return CellsOfPage(data->html());
  return std::nullopt;
}

// Exactly one of Ctrl and Alt makes a key a command: Ctrl+C is one, AltGr+E is not. Backspace is
// named apart because its text is a control character, which isPrint turns down.
bool IsTyping(const QKeyEvent& key) {
  // Ctrl and Alt together are AltGr.
  const bool command = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
  const QList<uint> typed = key.text().toUcs4();  // A character outside the basic plane is two QChars.
  return key.key() == Qt::Key_Backspace || (!command && !typed.isEmpty() && QChar::isPrint(typed.front()));
}

}  // namespace

Grid::Grid(const QString& name, QWidget* parent) : SheetView(parent) {
  setObjectName(name);
  // A child of the grid and not of the viewport, so PlaceOverlays has to translate the cell's
  // place for it.
  refusal_ = new QLabel(this);
  refusal_->setTextFormat(Qt::PlainText);
  refusal_->setStyleSheet("background: #C62828; color: white; padding: 4px 8px");
  refusal_->setAttribute(Qt::WA_TransparentForMouseEvents);
  refusal_->hide();
  // The headings are widgets of their own, so a press on them does not reach mousePressEvent;
  // eventFilter sees it instead.
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
}

bool Grid::CommitEdit() {
  if (!editor_) return true;
  // An untouched entry is closed without reading its text back, so the cell keeps its value
  // exactly as it was.
  if (!editor_->IsChanged()) {
    AbandonEdit();
    return true;
  }
  const auto value = take_ ? take_(edited_, editor_->Text(), editedValue_)
                           : RetypedValue(editor_->Text(), Cells().FormatAt(edited_.row, edited_.col), editedValue_);
  if (!value) {
    editor_->MarkRefused();
    scrollTo(IndexOf(edited_));
    ShowRefusal(value.error() + "  Esc keeps the old value.");
    return false;
  }
  // The entry is closed before the write, so whoever hears CellsChanged finds no editor open.
  // AbandonEdit leaves `edited_` as it is, so the write still knows its cell.
  AbandonEdit();
  Change({{edited_.row, edited_.col, *value}});
  return true;
}

void Grid::AbandonEdit() {
  refusal_->hide();
  // Cleared before anything else, so that code run by the change of focus below already sees the
  // entry as closed. It also makes a second call harmless.
  CellEditor* editor = std::exchange(editor_, nullptr);
  if (!editor) return;
  editor->disconnect(this);
  // The proxy goes first; otherwise setFocus would hand the focus back to the editor. The grid
  // takes the focus only if the editor had it, so as not to pull it from another widget.
  setFocusProxy(nullptr);
  if (editor->isAncestorOf(window()->focusWidget())) setFocus();
  editor->hide();
  // Not deleted at once, because the call may come from a signal that the editor is still
  // emitting, as through EndEdit.
  editor->deleteLater();
}

// isHidden asks for the label's own state, so the reason can be read even while the window around
// the grid is not shown.
QString Grid::Refusal() const { return refusal_->isHidden() ? QString() : refusal_->text(); }

bool Grid::Copy() {
  if (!CommitEdit()) return false;
  const std::optional<Block> block = TargetRectangle(TargetBlocks());
  if (!block) return false;
  const QString shown = TabText(Cells(), *block, Digits::Shown);
  // A copy with no text leaves the clipboard as it was, and returns false, so that a cut does not
  // empty the cells either.
  if (shown.isEmpty()) return false;
  auto* data = new QMimeData;
  data->setText(shown);
  data->setData(kExactCells, TabText(Cells(), *block, Digits::All).toUtf8());
  // The clipboard takes ownership of `data`, which is why it is created only after the last early
  // return.
  QApplication::clipboard()->setMimeData(data);
  return true;
}

void Grid::Paste() {
  if (!CommitEdit()) return;
  // From the active cell, unless it lies in the selection.
  const CellPos active = Active();
  std::vector<Block> blocks = SelectedBlocks();
  const auto holdsActive = [&](const Block& block) {
    return active.row >= block.row && active.row <= block.row2 && active.col >= block.col && active.col <= block.col2;
  };
  // Also true of an empty selection, which then becomes the active cell alone.
  if (std::ranges::none_of(blocks, holdsActive)) blocks = {{active.row, active.col, active.row, active.col}};
  const std::optional<Block> target = TargetRectangle(blocks);
  if (!target) return;
  const std::optional<QList<QStringList>> pasted = ClipboardCells();
  if (!pasted || pasted->isEmpty()) return ShowRefusal("The clipboard holds no text that the grid can take.");
  const CellPos corner{target->row, target->col};
  std::vector<CellWrite> taken;
  int refused = 0;
  QString firstReason;
  // Every refusal is counted, but only the first reason is kept for the message.
  const auto refuse = [&](const QString& reason) {
    if (refused++ == 0) firstReason = reason;
  };
  int row = corner.row;
  for (const QStringList& fields : *pasted) {
    int col = corner.col;
    // Hidden columns are stepped over without using up a field. From column 2 with column 3
    // hidden, two fields land in columns 2 and 4. Has ends the search at the edge of the grid.
    for (const QString& field : fields) {
      while (Cells().Has(row, col) && Cells().ColumnAt(col).hidden) ++col;
      // A locked cell drops its field without a word. A field beyond the grid counts as refused
      // only if it holds text, so blank fields at the end of a copied row raise no message.
      if (IsWritable({row, col})) {
        const auto value = take_ ? take_({row, col}, field, Cells().At(row, col))
                                 : RetypedValue(field, Cells().FormatAt(row, col), Cells().At(row, col));
        if (value) {
          taken.push_back({row, col, *value});
        } else {
          refuse(CellRefusal({row, col}, value.error()));
        }
      } else if (!Cells().Has(row, col) && !field.isEmpty()) {
        refuse("The grid ends before the copied cells do.");
      }
      ++col;
    }
    ++row;
  }
  // Written only after the last field is read: each field is judged against the values from before
  // the paste, and the whole paste makes one signal.
  Change(std::move(taken));
  if (refused > 0) ShowRefusal(NotPasted(refused, firstReason));
}

QString Grid::CellRefusal(CellPos cell, const QString& reason) const {
  // One call of arg fills all the places together, so a "%1" within a heading or a reason is left
  // as text. simplified folds a heading of several lines into one.
  return QString("Row %1, %2: %3").arg(ShortText(cell.row), Cells().ColumnLabel(cell.col).simplified(), reason);
}

QString Grid::NotPasted(int refused, const QString& firstReason) {
  return QString("%1 %2 not pasted.  %3")
      .arg(ShortText(refused), refused == 1 ? "value was" : "values were", firstReason);
}

// An entry is abandoned only when code has put something else in its place.
void Grid::SheetChanged(bool replaced) {
  // Compares values, so code that writes the same value again does not disturb the entry.
  // IsWritable comes first, as the cell may no longer exist.
  const bool displaced = editor_ && (!IsWritable(edited_) || Cells().At(edited_.row, edited_.col) != editedValue_);
  if (replaced || displaced) AbandonEdit();
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  const bool onHeading = watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport();
  if (onHeading && event->type() == QEvent::MouseButtonPress) {
    setFocus(Qt::MouseFocusReason);
    // mayLeave_ is called directly because MayLeave does not ask when the target is the active
    // cell. Returning true keeps the press from the heading, so it selects nothing.
    if (!CommitEdit() || (mayLeave_ && !mayLeave_(Active(), Active()))) return true;
  }
  if (onHeading && event->type() == QEvent::ContextMenu) {
    contextMenuEvent(static_cast<QContextMenuEvent*>(event));
    return true;
  }
  return SheetView::eventFilter(watched, event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
  // While an entry is open, keys that reach the grid belong to the editor, the shortcuts for
  // copying and pasting included.
  if (editor_) return editor_->Type(event);
  refusal_->hide();
  if (event == QKeySequence::Copy) {
    Copy();
  } else if (event == QKeySequence::Paste) {
    // Cut is tested before Delete because Shift+Del is a cut on Windows, and would otherwise empty
    // the cells without copying them.
    Paste();
  } else if (event == QKeySequence::Cut) {
    if (Copy()) EmptySelection();
  } else if (event->key() == Qt::Key_Delete) {
    EmptySelection();
  } else if (IsEnter(*event)) {
    OpenEditor(CellEditor::Mode::Amending);
  } else if (IsTyping(*event)) {
    TypeOver(event);
  } else {
    SheetView::keyPressEvent(event);
  }
}

void Grid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->pos());
  // Remembered for the moves and the release that follow, so that SheetView never gets the rest of
  // a press it did not see. A press beside the cells is refused too, but only after the entry is
  // finished.
  pressRefused_ = !CommitEdit() || !index.isValid() || !MayLeave(index);
  if (pressRefused_) return;
  refusal_->hide();
  SheetView::mousePressEvent(event);
  clicking_ = event->button() == Qt::LeftButton && !event->modifiers();
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
  // With an editor open, as after a double click, dragging must not change the selection beneath
  // it.
  if (!pressRefused_ && !editor_) SheetView::mouseMoveEvent(event);
}

// The flag is used up here. A double click has a second release but no second mousePressEvent, so
// it toggles a tick once.
void Grid::mouseReleaseEvent(QMouseEvent* event) {
  if (pressRefused_) return;
  SheetView::mouseReleaseEvent(event);
  // A drag that begins on a tick only selects.
  if (std::exchange(clicking_, false) && !LastBlock()) ToggleTick();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
  // If the press was refused, the active cell is still another one, and the double click opens
  // nothing.
  if (event->button() == Qt::LeftButton && indexAt(event->pos()) == currentIndex())
    OpenEditor(CellEditor::Mode::Amending);
}

void Grid::contextMenuEvent(QContextMenuEvent* event) { emit MenuRequested(event->globalPos()); }

// The base class scrolls first, since PlaceOverlays reads the cell's new place from visualRect.
// The same order holds in updateGeometries.
void Grid::scrollContentsBy(int dx, int dy) {
  SheetView::scrollContentsBy(dx, dy);
  PlaceOverlays();
}

void Grid::updateGeometries() {
  SheetView::updateGeometries();
  PlaceOverlays();
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex to = SheetView::moveCursor(action, modifiers);
  // Handing back the current index is what cancels the move. With no active cell there is nothing
  // to leave, so nobody is asked.
  if (currentIndex().isValid() && !MayLeave(to)) return currentIndex();
  // A frozen cell is always in view, so going to it would not bring the view back.
  if (action == MoveHome) {
    horizontalScrollBar()->setValue(0);
    if (modifiers.testFlag(Qt::ControlModifier)) verticalScrollBar()->setValue(0);
  }
  return to;
}

// Has is tested first, so that the column and the format are not looked up for a position outside
// the sheet.
bool Grid::IsWritable(CellPos cell) const {
  return Cells().Has(cell.row, cell.col) && !Cells().ColumnAt(cell.col).hidden &&
         !Cells().FormatAt(cell.row, cell.col).locked;
}

bool Grid::MayLeave(const QModelIndex& to) {
  return to == currentIndex() || !mayLeave_ || mayLeave_(Active(), PosOf(to));
}

void Grid::OpenEditor(CellEditor::Mode mode) {
  const Format& format = Cells().FormatAt(Active().row, Active().col);
  // A tick has no text to edit; ToggleTick changes it instead. Callers must check `editor_`
  // afterwards, because a refusal here is silent.
  if (editor_ || !IsWritable(Active()) || format.kind == CellKind::Check) return;
  edited_ = Active();
  editedValue_ = Cells().At(edited_.row, edited_.col);
  scrollTo(currentIndex());
  editor_ = new CellEditor(editedValue_, format, mode, Layout().Face(format).Font(), viewport());
  connect(editor_, &CellEditor::Ended, this, &Grid::EndEdit);
  connect(editor_, &CellEditor::PasteRefused, this,
          [this](const QString& reason) { ShowRefusal(NotPasted(1, CellRefusal(edited_, reason))); });
  // Queued, because whoever hears of the change may open a message box, which must not interrupt a focus change.
  connect(
      editor_, &CellEditor::Left, editor_,
      [this, editor = editor_] {
        // By the time the queued call runs, this editor may be closed and another one open, which
        // must not be committed in its stead. AbandonEdit's disconnect does not cut this
        // connection, as its receiver is the editor and not the grid.
        if (editor == editor_) CommitEdit();
      },
      Qt::QueuedConnection);
  PlaceOverlays();
  editor_->show();
  editor_->setFocus();
  setFocusProxy(editor_);
}

void Grid::EndEdit(QKeyEvent* key) {
  if (key->key() == Qt::Key_Escape) return AbandonEdit();
  if (!CommitEdit()) return;
  // The finishing key becomes a plain move: Enter goes down, Shift+Enter up, and other keys keep
  // their direction. Modifiers are dropped, so Shift with an arrow does not extend the selection.
  // Shift+Tab still goes back, since Qt reports it as a key of its own.
  const int enterMoves = key->modifiers().testFlag(Qt::ShiftModifier) ? Qt::Key_Up : Qt::Key_Down;
  QKeyEvent move(QEvent::KeyPress, IsEnter(*key) ? enterMoves : key->key(), Qt::NoModifier);
  SheetView::keyPressEvent(&move);
}

void Grid::TypeOver(QKeyEvent* key) {
  // On a tick this is all that happens, because OpenEditor declines such a cell. On other cells
  // ToggleTick does nothing and the space begins an entry.
  if (key->key() == Qt::Key_Space) ToggleTick();
  // A stray key must not wipe out paragraphs.
  const bool paragraphs = Cells().FormatAt(Active().row, Active().col).kind == CellKind::MultiLine;
  OpenEditor(paragraphs ? CellEditor::Mode::Amending : CellEditor::Mode::Typing);
  // The key that opened the editor is passed on, so the first character is not lost.
  if (editor_) editor_->Type(key);
}

void Grid::ToggleTick() {
  const auto [row, col] = Active();
  // Any number other than 0 counts as ticked and becomes 0.
  if (IsWritable({row, col}) && Cells().FormatAt(row, col).kind == CellKind::Check)
    Change({{row, col, Cells().Number(row, col) == 0 ? 1 : 0}});
}

// Writes that would change nothing are dropped, and if none are left there is no signal. The rest
// are all made before the signal, so a listener sees the finished action.
void Grid::Change(std::vector<CellWrite> cells) {
  std::erase_if(cells, [this](const CellWrite& cell) { return cell.value == Cells().At(cell.row, cell.col); });
  if (cells.empty()) return;
  for (const auto& [row, col, value] : cells) Set(row, col, value);
  emit CellsChanged(cells);
}

void Grid::EmptySelection() {
  std::vector<CellWrite> blanks;
  for (const Block& block : TargetBlocks()) {
    for (int row = block.row; row <= block.row2; ++row) {
      for (int col = block.col; col <= block.col2; ++col) {
        // Locked cells and hidden columns inside a block keep their values.
        if (IsWritable({row, col})) blanks.push_back({row, col, {}});
      }
    }
  }
  Change(std::move(blanks));
}

std::vector<Block> Grid::TargetBlocks() const {
  std::vector<Block> blocks = SelectedBlocks();
  const auto [row, col] = Active();
  if (blocks.empty() && Cells().Has(row, col)) blocks.push_back({row, col, row, col});
  return blocks;
}

// A single block, or the rectangle that several make together; a paste goes from its corner. Blocks that leave a gap
// or a notch would be copied as a rectangle that holds other cells, or stacked into one that is pasted over other rows.
std::optional<Block> Grid::TargetRectangle(const std::vector<Block>& blocks) {
  // No message here: an empty list means that there is no cell to act on.
  if (blocks.empty()) return std::nullopt;
  if (const std::optional<Block> rectangle = OneRectangle(blocks)) return rectangle;
  ShowRefusal("These blocks do not make one rectangle, so they cannot be copied or pasted onto together.");
  return std::nullopt;
}

void Grid::ShowRefusal(const QString& reason) {
  refusal_->setText(reason);
  // Folding is switched off before measuring; otherwise a reason folded earlier would leave its
  // mark on the width of this one.
  refusal_->setWordWrap(false);
  refusal_->adjustSize();
  // A reason wider than the grid is folded into lines as wide as the grid.
  if (const int room = viewport()->width(); refusal_->width() > room) {
    refusal_->setWordWrap(true);
    refusal_->resize(room, refusal_->heightForWidth(room));
  }
  refusal_->show();
  refusal_->raise();
  // Comes last, because the place depends on the label's final size.
  PlaceOverlays();
}

void Grid::PlaceOverlays() {
  // The label does not exist until the constructor has made it, and geometry may be updated before
  // that.
  if (!refusal_) return;
  QRect cell = visualRect(editor_ ? IndexOf(edited_) : currentIndex());
  if (editor_) {
    // Measures the value the entry began with, so the editor does not grow during typing.
    // Paragraphs wrap, so their length asks for no extra width.
    const double text = editor_->fontMetrics().horizontalAdvance(editedValue_.Text()) + 4 * Layout().Padding();
    const bool wraps = Cells().FormatAt(edited_.row, edited_.col).kind == CellKind::MultiLine;
    const int wanted = qRound(std::max(wraps ? 0 : text, kLeastEditorCharacters * Layout().Character()));
    // At least the cell's width, but cut at the right edge of the view. A cell 60 wide at 500
    // whose text needs 140 gets 100 in a viewport of 600.
    cell.setWidth(std::min(std::max(cell.width(), wanted), viewport()->width() - cell.left()));
    editor_->setGeometry(cell);
  }
  // The editor lies in the viewport and was placed in its coordinates; the label lies in the grid
  // and needs them shifted.
  cell.translate(viewport()->pos());
  const QRect view = viewport()->geometry();
  const bool fitsBelow = cell.bottom() + refusal_->height() < view.bottom();
  // Pushed left to stay in view, but not past the left edge. With the view from 40 to 640, a label
  // 300 wide for a cell at 500 goes to 340. Without room below, it sits above the cell.
  refusal_->move(std::max(std::min(cell.left(), view.left() + view.width() - refusal_->width()), view.left()),
                 fitsBelow ? cell.bottom() + 1 : cell.top() - refusal_->height());
}

}  // namespace tarvo
