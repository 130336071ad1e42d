#include "desktop/platform/windows/form_wheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

namespace tarvo {
namespace {

// A scroll bar moves what it belongs to, and keeps the wheel.
bool WheelChangesValue(const QObject& object) {
  return qobject_cast<const QComboBox*>(&object) || qobject_cast<const QAbstractSpinBox*>(&object) ||
         (qobject_cast<const QAbstractSlider*>(&object) && !qobject_cast<const QScrollBar*>(&object));
}

QScrollArea* FormAround(const QWidget& control) {
  for (QWidget* part = control.parentWidget(); part && !part->isWindow(); part = part->parentWidget()) {
    if (auto* form = qobject_cast<QScrollArea*>(part)) return form;
  }
  return nullptr;
}

// The focus that a page or a dialog gives its first control, or that a refusal takes back, is not the user's choice.
bool ChosenByUser(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

// Whether a reason means that the focus only comes back to where it was, as after another window or a popup list.
bool Returns(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// The control that a click on `part` lands in: a spin box's field or a list's button belongs to its control.
QWidget* ControlAt(QObject* part) {
  for (auto* widget = qobject_cast<QWidget*>(part); widget; widget = widget->parentWidget()) {
    if (WheelChangesValue(*widget)) return widget;
    if (widget->isWindow()) break;
  }
  return nullptr;
}

class FormWheel : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A click chooses a control even where the focus was in it already, and no focus event says so.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
      if (QWidget* control = ControlAt(watched)) chosen_ = control;
      return false;
    }
    if ((type != QEvent::Show && type != QEvent::FocusIn && type != QEvent::Wheel) || !WheelChangesValue(*watched))
      return false;
    auto& control = static_cast<QWidget&>(*watched);
    if (type == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!Returns(reason)) chosen_ = ChosenByUser(reason) ? &control : nullptr;
      return false;
    }
    QScrollArea* form = FormAround(control);
    if (!form) return false;
    // Qt gives the focus to the control under the wheel before the control is asked. A form is shown before the user
    // can turn the wheel over it.
    if (type == QEvent::Show) {
      if (control.focusPolicy() == Qt::WheelFocus) control.setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (control.hasFocus() && chosen_ == &control) return false;
    const std::unique_ptr<QEvent> turn(event->clone());
    QCoreApplication::sendEvent(form->viewport(), turn.get());
    event->accept();
    return true;
  }

 private:
  QPointer<QWidget> chosen_;
};

}  // namespace

void LetTheWheelScrollForms(QApplication& application) { application.installEventFilter(new FormWheel(&application)); }

}  // namespace tarvo
