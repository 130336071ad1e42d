/*
 * Ties controls on the header pages to the values behind them. Each control gets a closure that
 * shows the stored value and a handler that passes a changed entry to its store function when the
 * user leaves, then shows the value in force. Workspace signals run the closures: a replaced model
 * refreshes every control, a header edit only those whose stored value has changed since it was
 * last shown.
 */
#include "desktop/mainwindow/bound_fields.h"

#include "desktop/platform/windows/prompts.h"

namespace tarvo {

BoundFields::BoundFields(Workspace& work, Page page, QWidget* owner) : QObject(owner), work_(work), page_(page) {
  connect(&work, &Workspace::ModelReplaced, this, [this] { Show(true); });
  connect(&work, &Workspace::HeaderEdited, this, [this] { Show(false); });
}

QLineEdit* BoundFields::Text(const QString& name, int characters, std::function<QString()> stored,
                             Store<const QString&> store, std::function<void()> passedThrough) {
  QLineEdit* field = TextField(name, characters);
  // The closure remembers the stored text it last showed and compares that, not the field's
  // content. If "10" is stored and "12" is half typed, an edit of another value leaves the "12"
  // alone.
  displays_.emplace_back([field, stored, shown = QString()](bool always) mutable {
    if (shown == stored() && !always) return;
    shown = stored();
    field->setText(shown);
  });
  work_.MainWindow().Events().OnLeave(field, [=, this] {
    if (field->text() == stored()) {
      // The handler can also run for a check while the field still has the focus, which does not
      // count as moving on.
      if (passedThrough && work_.MainWindow().Events().ActiveControl() != field) passedThrough();
      return;
    }
    const Verdict verdict = store(field->text());
    // Runs after a refusal too, because a field's own answer may have put another value in force.
    work_.HeaderChanged();
    Announce(verdict, field);
    field->setText(verdict && verdict->text ? *verdict->text : stored());
    if (verdict && verdict->keepsFocus) field->selectAll();
  });
  return field;
}

QComboBox* BoundFields::List(const QString& name, const QStringList& items, std::function<int()> stored,
                             Store<int> store) {
  QComboBox* list = Choice(name, items);
  displays_.emplace_back([list, stored, shown = -1](bool always) mutable {
    if (shown == stored() && !always) return;
    // With three items and a stored 5, the loop adds "3", "4" and "5", so that index 5 exists.
    shown = stored();
    // A file may hold a higher number than the list offers.
    while (list->count() <= shown) list->addItem(ShortText(list->count()));
    list->setCurrentIndex(shown);
  });
  work_.MainWindow().Events().OnLeave(list, [=, this] {
    if (list->currentIndex() == stored()) return;
    const Verdict verdict = store(list->currentIndex());
    work_.HeaderChanged();
    Announce(verdict, list);
    list->setCurrentIndex(stored());
  });
  return list;
}

void BoundFields::ReturnTo(QWidget* control) {
  // The page comes first, since the control may stand on one that is not showing.
  work_.ShowPage(page_);
  control->setFocus();
}

// The field's own words for a text that the door refuses, where it has them; else the door's.
Verdict BoundFields::Refused(const QString& caption, const QString& text, const EntryRefusal& refusal,
                             const OwnAnswer& own) {
  const std::optional<double> number = ParseNumber(text);  // For the words only: the door has refused the text.
  if (own) {
    if (Verdict answer = own(text, refusal.outside)) return answer;
  }
  if (!number) return FieldRefusal{caption + " must be a number"};
  return FieldRefusal{caption + ": " + refusal.reason};
}

void BoundFields::Show(bool always) {
  for (const Display& display : displays_) display(always);
}

void BoundFields::Announce(const Verdict& verdict, QWidget* control) {
  if (!verdict || verdict->message.isEmpty()) return;
  ShowMessage(verdict->message);
  if (verdict->keepsFocus) ReturnTo(control);
}

BoundFields::OwnAnswer InRuleWords(const QString& caption, const FieldRule& rule) {
  return [=](const QString& typed) -> Verdict {
    if (!ParseNumber(typed)) return {};  // Read for the words only: the door has refused the text.
    return FieldRefusal{caption + " must be " + RangeWords(TypedLimits(rule))};
  };
}

QComboBox* AsWideAsNumbers(QComboBox* list) {
  list->setFixedWidth(FieldWidth(*list, BoundFields::kNumberWidth));
  return list;
}

QStringList MonthItems() {
  // The blank takes index 0, so each later index equals its month: index 3 is month 3.
  QStringList items{" "};
  for (const int month : OneTo(12)) items << ShortText(month);
  return items;
}

}  // namespace tarvo
