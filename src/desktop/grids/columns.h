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
#include "engine/sheet/format.h"
#include "engine/sheet/value.h"

namespace tarvo {

// How a cell is read from its record and written back. Without `set` the cell is only shown.
template <class Record>
struct CellAccess {
  std::function<Value(const Record&)> get = [](const Record&) { return Value(); };
  std::function<void(Record&, const Value&)> set;
  // The part of a typed range that the field can hold, from the field's type.
  std::function<Range(const Range&)> held = [](const Range& range) { return range; };

  CellAccess() = default;
  CellAccess(decltype(get) getter, decltype(set) setter) : get(std::move(getter)), set(std::move(setter)) {}

  // `path` leads to a field: a member pointer, or the result of Inside or Slot. A number field may hold
  // `scale` times what its cell shows.
  template <class Path>
  requires std::is_lvalue_reference_v<std::invoke_result_t<Path, Record&>> CellAccess(Path path, int scale = 1)
      : get([=](const Record& record) { return ToCell(std::invoke(path, record), scale); }),
        set([=](Record& record, const Value& value) { FromCell(std::invoke(path, record), value, scale); }),
        held([=](const Range& range) {
          return HeldBy<std::remove_cvref_t<std::invoke_result_t<Path, Record&>>>(range, scale);
        }) {}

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
  static Range HeldBy(const Range& range, int scale) {
    if constexpr (std::is_same_v<Field, float>) {
      return HeldBySingles(range);
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
      return HeldByWholes(range, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                          scale);
    } else if constexpr (std::is_enum_v<Field> || std::is_integral_v<Field>) {
      return HeldByWholes(range, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(),
                          scale);
    } else {
      return range;
    }
  }

  template <class Field>
  static Value ToCell(const Field& field, int scale) {
    if constexpr (std::is_enum_v<Field> || std::is_integral_v<Field>) {
      return static_cast<double>(field) / scale;
    } else {
      return field;
    }
  }

  template <class Field>
  static void FromCell(Field& field, const Value& value, int scale) {
    if constexpr (std::is_same_v<Field, QString>) {
      field = TrimmedRight(value.Text());
    } else if constexpr (std::is_same_v<Field, float>) {
      field = static_cast<float>(value.Number());
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
      field = ClampToInt32(value.Number() * scale);
    } else {
      field = static_cast<Field>(ClampToInt16(value.Number() * scale));
    }
  }
};

inline constexpr int kHundredths = 100;
inline constexpr int kTenths = 10;

struct ColumnLook {
  QString heading;
  Style style;
  Stale stale = Stale::Nothing;
  bool hidden = false;
  bool restylesRow = false;
  std::optional<Range> arithmeticRange;  // Where group add and multiply are held tighter than typing is.
};

template <class Record>
struct GridColumn : ColumnLook {
  CellAccess<Record> cell;

  GridColumn() = default;
  GridColumn(const QString& title, const Style& look, CellAccess<Record> access = {}, Stale effect = Stale::Nothing)
      : ColumnLook{.heading = title, .style = look, .stale = effect}, cell(std::move(access)) {
    if (style.range) style.range = cell.held(*style.range);
  }

  GridColumn Hidden(bool hide = true) && {
    hidden = hide;
    return std::move(*this);
  }
  GridColumn RestylingRow() && {
    restylesRow = true;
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

// The cells of a text of a record, as wide as the record's field list lays the text out at `path`.
template <class Stored>
Style TextCellOf(auto path) {
  return TextCell(TextWidth<Stored>(path));
}
template <class Stored>
Style CodeCellOf(auto path) {
  return CodeCell(TextWidth<Stored>(path));
}

inline constexpr Style kKeyCell = DecimalCell(2, 0, 99'999.99);
inline constexpr Style kRadiusCell = DecimalCell(2, 0, 99.99);
inline constexpr Style kPercentCell = DecimalCell(2, 0, 100);
inline constexpr Style kLockedPink{.background = 0xFFD2D2, .locked = true};

// The map key that a cell shows, in hundredths.
inline MapKey KeyOf(const Value& value) { return ClampToInt32(value.Number() * kHundredths); }
inline QString KeyAsShown(MapKey key) { return Value(key / double{kHundredths}).Shown(Format().With(kKeyCell)); }

inline Style LongitudeCell(const ModelHeader& header) { return DecimalCell(header.CoordDecimals(), -360, 360); }
inline Style LatitudeCell(const ModelHeader& header) { return DecimalCell(header.CoordDecimals(), -90, 90); }

}  // namespace tarvo
