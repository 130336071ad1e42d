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

  // A captioned field for a single or a 16-bit whole number. Without `store` it takes any number.
  template <class T>
  FieldRow Number(const QString& name, const QString& caption, T& value, Store<std::type_identity_t<T>> store = {}) {
    const auto parseAndStore = [=, &value](const QString& text) -> Verdict {
      const std::optional<T> number = Parse(text, value);
      if (!number) return NotANumber(caption, text);
      if (*number == value) return {};
      if (store) return store(*number);
      value = *number;
      return {};
    };
    return {caption, Text(name, kNumberWidth, TextOf(value), parseAndStore)};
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

  static std::optional<float> Parse(const QString& text, float) { return ParseTypedSingle(text); }
  static std::optional<std::int16_t> Parse(const QString& text, std::int16_t) { return ParseTypedInt16(text); }
  static FieldRefusal NotANumber(const QString& caption, const QString& text);

  void Show(bool always);
  void Announce(const Verdict& verdict, QWidget* control);

  Workspace& work_;
  Page page_;
  std::vector<Display> displays_;
};

// For a list of short entries, so that it lines up with the number fields around it.
QComboBox* AsWideAsNumbers(QComboBox* list);

// A blank entry, then the months by their numbers.
QStringList MonthItems();

}  // namespace tarvo
