// The box in which a cell of a grid is typed.
#pragma once

#include <QFrame>

#include "engine/sheet/value.h"

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class CellEditor : public QFrame {
  Q_OBJECT

 public:
  // Typing replaces the cell, and then every arrow leaves it. Amending starts from the cell's text, in which the left
  // and right arrows move.
  enum class Mode { Typing, Amending };

  CellEditor(const Value& value, const Format& format, Mode mode, const QFont& font, QWidget* parent);

  QString Text() const;
  bool IsChanged() const { return mode_ == Mode::Typing || Text() != opened_; }
  void MarkRefused();
  void Type(QKeyEvent* key);

 signals:
  // A key that ends the edit, which the grid must act on.
  void Ended(QKeyEvent* key);

  // The focus went to another control.
  void Left();

  // A paste into the box was refused whole, since the cell would not take it: why.
  void PasteRefused(const QString& reason);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakeLine(const QString& text, const Format& format);
  QWidget* MakeLines(const QString& text, const Format& format);
  bool Ends(const QKeyEvent& key) const;

  Mode mode_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* lines_ = nullptr;
  QString opened_;
};

}  // namespace tarvo
