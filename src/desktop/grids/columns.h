// The vocabulary of a column table: how a column looks, which field it holds and what an edit makes stale.
#pragma once

#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/base/numbers.h"
#include "engine/base/table.h"
#include "engine/base/text.h"
#include "engine/model/field_door.h"
#include "engine/model/model.h"
#include "engine/model/record_fields.h"
#include "engine/model/store_checks.h"
#include "engine/sheet/format.h"
#include "engine/sheet/value.h"

namespace tarvo {

// The record whose table of rules describes the fields of `Record`: a row of the facility grid is a facility.
template <class Record>
using RuledRecord = std::conditional_t<std::is_base_of_v<Facility, Record>, Facility, Record>;

// The rule of the field at `path`, where the door describes it.
template <class Record, class Path>
std::optional<FieldRule> RuleAt(Path path) {
  using Ruled = RuledRecord<Record>;
  if constexpr (requires { FieldsOf(std::type_identity<Ruled>()); } && std::is_invocable_v<Path, Ruled&>) {
    if (HasRule<Ruled>(path)) return RuleOf<Ruled>(path);
  }
  return std::nullopt;
}

// The rule by which a cell writes the field at `path`: the door's where it describes the field, else what the field's
// type holds, as a grid's own record has it (its cells' looks bound what is typed).
template <class Record, class Path>
FieldRule WrittenRule(Path path, int scale) {
  if (auto rule = RuleAt<Record>(path)) return *std::move(rule);
  return TypeRule<std::remove_cvref_t<std::invoke_result_t<Path, Record&>>>(scale);
}

// How a cell is read from its record and written back. Without `set` the cell is only shown.
template <class Record>
struct CellAccess {
  std::function<Value(const Record&)> get = [](const Record&) { return Value(); };
  // Writes what a cell was given into the record, through the door where the field has a rule.
  std::function<Written(Record&, const Value&)> set;
  // The part of a typed range that the field can hold, from the field's type.
  std::function<Range(const Range&)> held = [](const Range& range) { return range; };
  // The rule of the field, where the door has one: the cell takes its kind, range and width from it.
  std::optional<FieldRule> rule;

  CellAccess() = default;
  CellAccess(decltype(get) getter, decltype(set) setter) : get(std::move(getter)), set(std::move(setter)) {}

  // `path` leads to a field: a member pointer, or the result of Inside or Slot. A number field may hold
  // `scale` times what its cell shows, as its rule says.
  template <class Path>
  requires std::is_lvalue_reference_v<std::invoke_result_t<Path, Record&>> CellAccess(Path path, int scale = 1)
      : get([=](const Record& record) { return ToCell(std::invoke(path, record), scale); }),
        set([path, written = WrittenRule<Record>(path, scale)](Record& record, const Value& value) {
          return WriteCell(written, std::invoke(path, record), value);
        }),
        held([=](const Range& range) {
          return HeldByField<std::remove_cvref_t<std::invoke_result_t<Path, Record&>>>(range, scale);
        }),
        rule(RuleAt<Record>(path)) {
    if (rule && rule->scale != scale) throw std::logic_error("A cell of another scale than its field's rule");
  }

  static CellAccess Derived(decltype(get) getter) { return {std::move(getter), nullptr}; }

  // The access of a path that writes its field in a way of its own.
  template <class Path>
  static CellAccess Writing(Path path, decltype(set) setter) {
    CellAccess access(path);
    access.set = std::move(setter);
    return access;
  }

 private:
  template <class Field>
  static Value ToCell(const Field& field, int scale) {
    if constexpr (std::is_enum_v<Field> || std::is_integral_v<Field>) {
      return static_cast<double>(field) / scale;
    } else {
      return field;
    }
  }
};

inline constexpr int kHundredths = 100;
inline constexpr int kTenths = 10;

struct ColumnLook {
  QString heading;
  Style style;
  std::optional<FieldRule> rule;  // Of the field that the column holds, where the door has one.
  Stale stale = Stale::Nothing;
  bool hidden = false;
  bool restylesRow = false;
  std::optional<Range> arithmeticRange;  // Where group add and multiply hold their results, as draw and curve are.
};

template <class Record>
struct GridColumn : ColumnLook {
  CellAccess<Record> cell;

  GridColumn() = default;
  // A column over a field that the door describes takes the kind, range and width of its cells from the field's rule,
  // and `look` only adds how they look: separators, colours, the decimals shown.
  GridColumn(const QString& title, const Style& look, CellAccess<Record> access = {}, Stale effect = Stale::Nothing)
      : ColumnLook{.heading = title, .style = look, .rule = access.rule, .stale = effect}, cell(std::move(access)) {
    if (rule) {
      // A whole number may be shown as a number, and a flag as 0 or 1.
      const bool shownAsNumber = (look.kind == CellKind::Number && rule->kind == FieldKind::Whole) ||
                                 (look.kind == CellKind::Whole && rule->kind == FieldKind::Flag);
      if ((look.kind && !shownAsNumber) || look.range || look.maxLength || look.wholeText || look.places) {
        throw std::logic_error("The column " + title.toStdString() + " gives its field another rule than the door's");
      }
      style = CellStyle(*rule) | look;
    } else if (style.range) {
      style.range = cell.held(*style.range);
    }
  }

  GridColumn Hidden(bool hide = true) && {
    hidden = hide;
    return std::move(*this);
  }
  GridColumn RestylingRow() && {
    restylesRow = true;
    return std::move(*this);
  }
  // Over a field that the door describes, though the grid's record is not the table's own.
  GridColumn Under(FieldRule fieldRule) && {
    style = CellStyle(fieldRule) | style;
    rule = std::move(fieldRule);
    return std::move(*this);
  }
  GridColumn HeldTo(Range range) && {
    arithmeticRange = cell.held(range);
    return std::move(*this);
  }
};

template <class Record>
using ColumnTable = Table<GridColumn<Record>>;

// The record of a grid that has one column of free text.
struct TextLine {
  QString text;
};

constexpr Style DecimalCell(int decimals, double min, double max) {
  return {.kind = CellKind::Number, .decimals = decimals, .range = Range{min, max}};
}

// With thousands separators, from 0.
constexpr Style AmountCell(double max, int decimals = 0) {
  return {.kind = CellKind::Number, .decimals = decimals, .separators = true, .range = Range{0, max}};
}

constexpr Style WholeCell(double min, double max) { return {.kind = CellKind::Whole, .range = Range{min, max}}; }
// A free text, such as a name or an address: one longer than the cell is refused, never cut.
constexpr Style TextCell(int maxLength = 0) { return {.kind = CellKind::Text, .maxLength = maxLength}; }
// A code or a number that is written as text, or a text that keys, groups or matches records: it is taken without the
// blanks around it and on one line, and one too long is refused whole, as a cut would turn it into another.
constexpr Style CodeCell(int maxLength) { return {.kind = CellKind::Text, .wholeText = true, .maxLength = maxLength}; }

inline constexpr Style kKeyCell = DecimalCell(2, 0, 99'999.99);
inline constexpr Style kPercentCell = DecimalCell(2, 0, 100);
// Thousands grouped, on a cell whose field's rule gives the rest.
inline constexpr Style kGrouped{.separators = true};
// A whole number shown as a number cell shows it, rounded for display: it refuses a fraction all the same.
inline constexpr Style kWholeShownAsNumber{.kind = CellKind::Number};
inline constexpr Style kWholeAmount{.kind = CellKind::Number, .separators = true};
inline constexpr Style kLockedPink{.background = 0xFFD2D2, .locked = true};

// The map key that a cell shows, in hundredths.
// A cell's key has passed the door with its cell; elsewhere this finds a record by it.
inline MapKey KeyOf(const Value& value) { return ClampToInt32(value.Number() * kHundredths); }

// The decimals of a coordinate's cell, which the coordinate system decides.
inline Style CoordinateCell(const ModelHeader& header) { return {.decimals = header.CoordDecimals()}; }

}  // namespace tarvo
