// Named controls and the layouts that hold them, so that a form reads as a description of itself:
//
//   setLayout(Stack({Group("Ring", Fields({{"Radius", radius_}, {"Rings", count_}})),
//                    OkCancelRow([this] { Confirm(); })}));
//
// A failure in a handler ends in the standard "Error" box.
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <variant>
#include <vector>

namespace tarvo {

template <class Control>
Control* Named(const QString& name, auto&&... arguments) {
  auto* control = new Control(std::forward<decltype(arguments)>(arguments)...);
  control->setObjectName(name);
  return control;
}

template <class Control>
Control* Bold(Control* control) {
  QFont bold;
  bold.setBold(true);
  control->setFont(bold);
  return control;
}

// The name of an element of a control array: "txtProj_0".
inline QString Element(const QString& array, int index) { return array + u'_' + QString::number(index); }

// Plain text, whatever it holds.
QLabel* Label(const QString& text, const QString& name = {});
QLabel* WrappedLabel(const QString& text, const QString& name = {});

// The pixels that a field needs for about that many characters.
int FieldWidth(const QWidget& field, int characters);

// About `characters` wide; with 0 it takes the room there is.
QLineEdit* TextField(const QString& name, int characters = 0, const QString& text = {});

// Gives the field the focus with its text selected, so that typing replaces it.
void OfferToRetype(QLineEdit& field);

// The control that the user left for the button has been validated before `onClick` runs.
QPushButton* Button(const QString& name, const QString& caption, std::function<void()> onClick);
QPushButton* DefaultButton(const QString& name, const QString& caption, std::function<void()> onClick);

// The button of a mouse mode is pink while the mode is on.
void ShowAsOn(QPushButton& button, bool on);

// These run their handler whenever the value changes, whether by hand or from code; use a QSignalBlocker to
// set one quietly. An option's handler runs when it becomes the chosen one.
QComboBox* Choice(const QString& name, const QStringList& items, std::function<void(int)> onChange = {});
QRadioButton* Option(const QString& name, const QString& caption, std::function<void()> onChosen = {});
QCheckBox* Tick(const QString& name, const QString& caption, std::function<void(bool)> onChange = {});

// An item of a menu or menu bar.
QAction* MenuCommand(QWidget* menu, const QString& name, const QString& caption, std::function<void()> onClick);

// A menu within a menu or a menu bar.
QMenu* Submenu(auto* holder, const QString& name, const QString& caption) {
  QMenu* menu = holder->addMenu(caption);
  menu->menuAction()->setObjectName(name);
  return menu;
}

// Room that grows.
inline constexpr std::monostate kStretch;

using FormItem = std::variant<std::monostate, QWidget*, QLayout*>;
using FieldRow = std::pair<QString, FormItem>;

QBoxLayout* Across(const std::vector<FormItem>& items);
QBoxLayout* Stack(const std::vector<FormItem>& items);

// Captions in one column, their controls in the next.
QFormLayout* Fields(const std::vector<FieldRow>& rows);

QGroupBox* Group(const QString& title, QLayout* contents);

// Groups of Fields, one above the other, with the controls of all of them in one column.
// The last group takes the height that is left.
QBoxLayout* AlignedStack(const std::vector<QGroupBox*>& groups);

// A plain widget around a layout, for a page or a central widget.
QWidget* Panel(QLayout* contents);
QWidget* WhitePanel(QLayout* contents);

}  // namespace tarvo
