// A sheet that is worked like a spreadsheet. SheetView has what code does with it: SetSheet, Cells, Edit, Set, the
// active cell, the selection and the column widths. Here is what the user does.
//
// Typing replaces a cell; Enter or a double click amends it. Enter, Tab and the arrows finish the entry and move on,
// Esc abandons it, and Del empties the selection. An entry that the cell does not take stays open, with the reason
// beneath it.
#pragma once

#include <functional>

#include "desktop/platform/spreadsheet/cell_editor.h"
#include "desktop/platform/spreadsheet/sheet_view.h"

class QLabel;

namespace tarvo {

struct CellWrite {
  int row = 0;
  int col = 0;
  Value value;
};

class Grid : public SheetView {
  Q_OBJECT

 public:
  explicit Grid(const QString& name = {}, QWidget* parent = nullptr);

  bool IsEditing() const { return editor_ != nullptr; }

  // Finishes an open entry. False if the cell refuses it; it then stays open.
  bool CommitEdit();
  void AbandonEdit();

  // Why the last entry or paste was refused, for as long as that is shown.
  QString Refusal() const;

  // The selected blocks, or the active cell. Hidden columns take no part in copying or pasting. Blocks are copied only
  // where together they make one rectangle, as they are then pasted back in place; otherwise the copy is refused, with
  // the reason beneath the active cell. False if nothing was copied.
  bool Copy();

  // The cells that were copied, from the active cell or from the corner of the rectangle that the selected blocks make;
  // blocks that make none are refused as the copy refuses them. Locked cells keep their values, and so do cells that
  // refuse the new one.
  void Paste();

  // Asked before the user moves the active cell, after an open entry has been finished. False cancels the move.
  // For a click on a heading, `to` is the active cell itself.
  void OnLeaveCell(std::function<bool(CellPos from, CellPos to)> mayLeave) { mayLeave_ = std::move(mayLeave); }

  // What a cell that holds `held` takes of a text typed or pasted into it, or why not. By default, what its format
  // takes (RetypedValue); a grid over records takes it as the field's rule does.
  using Taker = std::function<std::expected<Value, QString>(CellPos cell, const QString& text, const Value& held)>;
  void TakeTypingBy(Taker take) { take_ = std::move(take); }

  // A reason as the grid says it of one cell: "Row 13, name: ...".
  QString CellRefusal(CellPos cell, const QString& reason) const;

 signals:
  // The user typed, pasted or deleted, and these cells now hold other values: one signal for one action. What code
  // writes is never announced.
  void CellsChanged(const std::vector<tarvo::CellWrite>& cells);

  // The right mouse button, or the menu key.
  void MenuRequested(const QPoint& globalPosition);

 protected:
  void SheetChanged(bool replaced) override;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  bool IsWritable(CellPos cell) const;
  static QString NotPasted(int refused, const QString& firstReason);
  bool MayLeave(const QModelIndex& to);
  void OpenEditor(CellEditor::Mode mode);
  void EndEdit(QKeyEvent* key);
  void TypeOver(QKeyEvent* key);
  void ToggleTick();
  void Change(std::vector<CellWrite> cells);
  void EmptySelection();
  std::vector<Block> TargetBlocks() const;
  std::optional<Block> TargetRectangle(const std::vector<Block>& blocks);
  void ShowRefusal(const QString& reason);
  void PlaceOverlays();

  CellEditor* editor_ = nullptr;
  CellPos edited_;
  Value editedValue_;  // As it was when the editor opened.
  QLabel* refusal_ = nullptr;
  std::function<bool(CellPos, CellPos)> mayLeave_;
  Taker take_;
  bool pressRefused_ = false;
  bool clicking_ = false;  // The left button is down, and no modifier with it.
};

}  // namespace tarvo
