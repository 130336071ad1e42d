/*
 * Builds the controls of forms and arranges them in rows, stacks, captioned fields and groups. The
 * handlers given to controls run through Guarded, with a context made from the control's name.
 * Layouts are put together first; setting one on a group, panel or window makes that widget the
 * parent of the controls in it. Handlers are connected after a control has its first contents, so
 * building a form does not set them off.
 */
#include "desktop/platform/windows/forms.h"

#include <QAction>

#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window_events.h"

namespace tarvo {
namespace {

// Light red: red 255, green and blue 210. QColor takes a QRgb as opaque, so the missing alpha does
// no harm.
constexpr QRgb kModeOnColor = 0xFFD2D2;

// An item that holds neither a widget nor a layout becomes a stretch, which takes up spare room.
QBoxLayout* Box(QBoxLayout::Direction direction, const std::vector<FormItem>& items) {
  auto* box = new QBoxLayout(direction);
  for (const FormItem& item : items) {
    if (const auto* widget = std::get_if<QWidget*>(&item)) {
      box->addWidget(*widget);
    } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
      box->addLayout(*layout);
    } else {
      box->addStretch(1);
    }
  }
  return box;
}

}  // namespace

QLabel* Label(const QString& text, const QString& name) {
  auto* label = Named<QLabel>(name, text);
  // Otherwise Qt guesses the format, and a text that looks like markup would lose its tags.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* WrappedLabel(const QString& text, const QString& name) {
  QLabel* label = Label(text, name);
  label->setWordWrap(true);
  return label;
}

int FieldWidth(const QWidget& field, int characters) {
  // Two characters more than asked leave room for the field's edges: 10 characters at 8 pixels a
  // digit give 96.
  return field.fontMetrics().horizontalAdvance(u'0') * (characters + 2);
}

QLineEdit* TextField(const QString& name, int characters, const QString& text) {
  auto* field = Named<QLineEdit>(name, text);
  // Zero or less leaves the width to the layout.
  if (characters > 0) field->setFixedWidth(FieldWidth(*field, characters));
  return field;
}

void OfferToRetype(QLineEdit& field) {
  field.setFocus();
  field.selectAll();
}

QPushButton* Button(const QString& name, const QString& caption, std::function<void()> onClick) {
  auto* button = Named<QPushButton>(name, caption);
  // In a dialog Qt makes push buttons auto-default, and Enter would then press whichever has the
  // focus. Turned off, Enter goes to the one made by DefaultButton.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [button, onClick = std::move(onClick)] {
    // Pending window events go first, so `onClick` finds their work done. The button's name is
    // read at the click, and so follows a later renaming.
    if (WindowEvents* events = WindowEvents::Of(button)) events->Flush();
    Guarded(ClickContext(button->objectName()), onClick);
  });
  return button;
}

QPushButton* DefaultButton(const QString& name, const QString& caption, std::function<void()> onClick) {
  QPushButton* button = Button(name, caption, std::move(onClick));
  button->setDefault(true);
  return button;
}

void ShowAsOn(QPushButton& button, bool on) {
  // A palette with nothing set takes its colours from the parent or the application, which is how
  // switching off undoes the colour.
  QPalette palette;
  if (on) palette.setColor(QPalette::Button, kModeOnColor);
  button.setPalette(palette);
}

QComboBox* Choice(const QString& name, const QStringList& items, std::function<void(int)> onChange) {
  auto* choice = Named<QComboBox>(name);
  // Added before the connection: the first item moves the index from -1 to 0, which would call
  // `onChange`. Later changes made by the program do call it, with -1 when the list is cleared.
  choice->addItems(items);
  if (onChange) {
    QObject::connect(choice, &QComboBox::currentIndexChanged, choice,
                     [name, onChange](int index) { Guarded(ClickContext(name), [&] { onChange(index); }); });
  }
  return choice;
}

QRadioButton* Option(const QString& name, const QString& caption, std::function<void()> onChosen) {
  auto* option = Named<QRadioButton>(name, caption);
  if (onChosen) {
    QObject::connect(option, &QRadioButton::toggled, option, [name, onChosen](bool chosen) {
      // Moving from one option to another toggles both; only the one now chosen runs its handler.
      if (chosen) Guarded(ClickContext(name), onChosen);
    });
  }
  return option;
}

QCheckBox* Tick(const QString& name, const QString& caption, std::function<void(bool)> onChange) {
  auto* tick = Named<QCheckBox>(name, caption);
  if (onChange) {
    QObject::connect(tick, &QCheckBox::toggled, tick,
                     [name, onChange](bool on) { Guarded(ClickContext(name), [&] { onChange(on); }); });
  }
  return tick;
}

QAction* MenuCommand(QWidget* menu, const QString& name, const QString& caption, std::function<void()> onClick) {
  auto* action = Named<QAction>(name, caption, menu);
  menu->addAction(action);
  QObject::connect(action, &QAction::triggered, action, [name, onClick] { Guarded(ClickContext(name), onClick); });
  return action;
}

QBoxLayout* Across(const std::vector<FormItem>& items) { return Box(QBoxLayout::LeftToRight, items); }

QBoxLayout* Stack(const std::vector<FormItem>& items) { return Box(QBoxLayout::TopToBottom, items); }

QFormLayout* Fields(const std::vector<FieldRow>& rows) {
  auto* form = new QFormLayout;
  // A stretch adds no row here, and its caption is dropped.
  for (const auto& [caption, item] : rows) {
    if (const auto* widget = std::get_if<QWidget*>(&item)) form->addRow(Label(caption), *widget);
    if (const auto* layout = std::get_if<QLayout*>(&item)) form->addRow(Label(caption), *layout);
  }
  return form;
}

QGroupBox* Group(const QString& title, QLayout* contents) {
  auto* group = new QGroupBox(title);
  group->setLayout(contents);
  return group;
}

// Lines up the fields across groups by giving all captions the widest one's width: with captions
// of 60 and 90 pixels, both get at least 90. Groups without a form layout are stacked but not
// measured. The widths are taken once, so a caption changed later does not realign the rest.
QBoxLayout* AlignedStack(const std::vector<QGroupBox*>& groups) {
  QBoxLayout* stack = Stack({});
  std::vector<QWidget*> captions;
  for (QGroupBox* group : groups) {
    stack->addWidget(group);
    const auto* form = qobject_cast<QFormLayout*>(group->layout());
    for (int row = 0; form && row < form->rowCount(); ++row) {
      if (const QLayoutItem* caption = form->itemAt(row, QFormLayout::LabelRole)) captions.push_back(caption->widget());
    }
  }
  int widest = 0;
  for (const QWidget* caption : captions) widest = std::max(widest, caption->sizeHint().width());
  for (QWidget* caption : captions) caption->setMinimumWidth(widest);
  // The last group takes the spare height, and those above keep to their own.
  stack->setStretch(stack->count() - 1, 1);
  return stack;
}

QWidget* Panel(QLayout* contents) {
  auto* panel = new QWidget;
  panel->setLayout(contents);
  return panel;
}

QWidget* WhitePanel(QLayout* contents) {
  QWidget* panel = Panel(contents);
  panel->setBackgroundRole(QPalette::Base);
  // Without this a child widget lets its parent's background show through, and the role set above
  // would not be seen.
  panel->setAutoFillBackground(true);
  return panel;
}

}  // namespace tarvo
