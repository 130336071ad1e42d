// What a cell holds: nothing, a number or a text.
#pragma once

#include <QString>
#include <concepts>
#include <variant>

#include "engine/base/number_text.h"
#include "engine/sheet/format.h"

namespace tarvo {

class Value {
 public:
  Value() = default;
  Value(double number) : content_(number) {}
  Value(float number) : content_(DecimalValue(number)) {}
  Value(std::integral auto number) : content_(static_cast<double>(number)) {}
  Value(const char* text) : Value(QString(text)) {}
  Value(const QString& text) {
    if (!text.isEmpty()) content_ = text;
  }

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(content_); }
  bool IsNumber() const { return std::holds_alternative<double>(content_); }
  bool IsText() const { return std::holds_alternative<QString>(content_); }

  // A text gives the number it reads as; anything else that is no number gives 0.
  double Number() const {
    if (const auto* number = std::get_if<double>(&content_)) return *number;
    return TextNumber();
  }

  // A number in its shortest form.
  QString Text() const;

  // As a cell of that format shows it. A text stays as written.
  QString Shown(const Format& format) const;

  bool operator==(const Value&) const = default;

 private:
  double TextNumber() const;

  std::variant<std::monostate, double, QString> content_;
};

// The order of a sorted column: numbers, then texts without regard to case, then empty cells.
bool SortsBefore(const Value& a, const Value& b);

// Empty cells come last in a descending order too.
bool SortsBefore(const Value& a, const Value& b, Qt::SortOrder order);

// A value together with the style it is written in.
struct Entry {
  Entry() = default;
  Entry(std::convertible_to<Value> auto&& content, const Style& look = {}) : value(content), style(look) {}

  Value value;
  Style style;
};

// Numbers with thousands separators: rounded to no decimals, or to some.
inline Entry Whole(const Value& number) { return {number, NumberStyle(0)}; }
inline Entry Fixed(const Value& number, int decimals) { return {number, NumberStyle(decimals)}; }

// As between two styles, the one on the right holds where they differ.
inline Entry operator|(const Entry& entry, const Style& style) { return {entry.value, entry.style | style}; }
inline Entry operator|(const Style& style, const Entry& entry) { return {entry.value, style | entry.style}; }

}  // namespace tarvo
