// The fields of the header pages. Each shows a value, and stores what was typed or chosen when the user leaves it.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/windows/forms.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/typed_entry.h"

namespace tarvo {

// Why a field does not take what it was given, and what it does after saying so.
struct FieldRefusal {
  QString message;  // Empty to say nothing.
  bool keepsFocus = false;
  std::optional<QString> text;  // Shown in place of the stored value.
};
using Verdict = std::optional<FieldRefusal>;

// A field that still shows the stored value does nothing when it is left, so it can be checked before every command.
class BoundFields : public QObject {
 public:
  template <class Value>
  using Store = std::function<Verdict(Value)>;

  static constexpr int kNumberWidth = 8;

  // The fields stand on `page`, whose widget is `owner`.
  BoundFields(Workspace& work, Page page, QWidget* owner);

  // `passedThrough` runs when the user moves on to another control without having changed the text.
  QLineEdit* Text(const QString& name, int characters, std::function<QString()> stored, Store<const QString&> store,
                  std::function<void()> passedThrough = {});
  QComboBox* List(const QString& name, const QStringList& items, std::function<int()> stored, Store<int> store);

  // A field's own answer to a text that its rule refuses: words of its own, and maybe a value that it puts in force,
  // saying so. An empty answer leaves it to the door's words. An answer of the text alone answers a text refused as
  // blank, as no number or as a number outside the range; one that is also told whether it was (`outside`) answers
  // any other refusal too, such as a fraction into a whole number, where the door's words would mislead.
  class OwnAnswer {
   public:
    OwnAnswer() = default;
    template <class Answer>
    requires std::is_invocable_r_v<Verdict, Answer, const QString&> OwnAnswer(Answer answer)
        : answer_([answer = std::move(answer)](const QString& typed, bool outside) {
            return outside ? answer(typed) : Verdict();
          }) {}
    template <class Answer>
    requires std::is_invocable_r_v<Verdict, Answer, const QString&, bool> OwnAnswer(Answer answer)
        : answer_(std::move(answer)) {}

    explicit operator bool() const { return static_cast<bool>(answer_); }
    Verdict operator()(const QString& typed, bool outside) const { return answer_(typed, outside); }

   private:
    std::function<Verdict(const QString& typed, bool outside)> answer_;
  };

  // A captioned field for a number of the model, whose rule takes what is typed through the door. What the rule refuses
  // is never stored: the field says why and shows the value in force again. `store` may refuse what the rule takes.
  template <class T>
  FieldRow Number(const QString& name, const QString& caption, const FieldRule& rule, T& value,
                  Store<std::type_identity_t<T>> store = {}, OwnAnswer own = {}) {
    return {caption, NumberField(name, caption, rule, value, std::move(store), std::move(own))};
  }
  template <class T>
  QLineEdit* NumberField(const QString& name, const QString& caption, const FieldRule& rule, T& value,
                         Store<std::type_identity_t<T>> store = {}, OwnAnswer own = {},
                         std::function<void()> passedThrough = {}) {
    const auto parseAndStore = [=, &value](const QString& text) -> Verdict {
      const auto number = TypedEntry<T>(rule, text);
      if (!number) return Refused(caption, text, number.error(), own);
      const T typed = *number;
      if (typed == value) return {};
      if (store) return store(typed);
      value = typed;
      return {};
    };
    return Ruling(Text(name, kNumberWidth, TextOf(value), parseAndStore, std::move(passedThrough)), rule);
  }

  // A field that takes what is typed by a field's rule, and that rule: every number field, and each text whose store
  // admits what is typed by a rule. They are listed for a walk of every field.
  struct Ruled {
    QLineEdit* field;
    FieldRule rule;
  };
  const std::vector<Ruled>& RuledFields() const { return ruled_; }
  QLineEdit* Ruling(QLineEdit* field, const FieldRule& rule) {
    ruled_.push_back({field, rule});
    return field;
  }

  // A list whose entries stand for the values 0, 1, 2... of an enum or a flag.
  template <class T>
  QComboBox* Enumeration(const QString& name, const QStringList& items, T& value,
                         std::function<void(std::type_identity_t<T>)> store) {
    const auto stored = [&value] { return static_cast<int>(value); };
    return List(name, items, stored, [store](int index) {
      store(static_cast<T>(index));
      return Verdict();
    });
  }

  static std::function<QString()> TextOf(const auto& number) {
    return [&number] { return ShortText(number); };
  }

  // Brings the user back to a control.
  void ReturnTo(QWidget* control);

 private:
  // Puts the stored value into a control: always, or only when it has changed, so that typing is not disturbed.
  using Display = std::function<void(bool always)>;

  static Verdict Refused(const QString& caption, const QString& text, const EntryRefusal& refusal,
                         const OwnAnswer& own);

  void Show(bool always);
  void Announce(const Verdict& verdict, QWidget* control);

  Workspace& work_;
  Page page_;
  std::vector<Display> displays_;
  std::vector<Ruled> ruled_;
};

// A field's own answer to a number outside what its rule takes, in the rule's words: "Map Scale must be above 0", for a
// map scale of 0 as for one of -1. A text that is no number is left to the field's other words.
BoundFields::OwnAnswer InRuleWords(const QString& caption, const FieldRule& rule);

// For a list of short entries, so that it lines up with the number fields around it.
QComboBox* AsWideAsNumbers(QComboBox* list);

// A blank entry, then the months by their numbers.
QStringList MonthItems();

}  // namespace tarvo
