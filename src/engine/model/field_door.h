// The one door through which every value enters the model, whatever the way in: the description of each field of each
// table, derived from the record's field list and the ranges that its cells keep to, and Admit, which takes a value in
// for a field or says why not.
#pragma once

#include <QString>
#include <cstdint>
#include <expected>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/model/installation.h"
#include "engine/model/model.h"
#include "engine/model/record_fields.h"
#include "engine/sheet/format.h"
#include "engine/sheet/value.h"

namespace tarvo {

// The kinds of field. A free text may be cut where an import says so; a code (a text that keys, groups or matches
// records) is kept whole or refused. A key is a map key, kept in hundredths. A flag is a tick.
enum class FieldKind : std::uint8_t { FreeText, Code, Key, Whole, Single, Flag };

// One field of one table.
struct FieldRule {
  QString name;  // As the cells and messages name it: "name", "checkouts".
  FieldKind kind = FieldKind::Single;
  int width = 0;            // The characters that the file keeps, for a text.
  bool lines = false;       // A text of several lines.
  Range range;              // In the units shown, narrowed to what the field holds.
  bool aboveLeast = false;  // The least bound itself is not taken: "above 0".
  int scale = 1;            // The field holds `scale` times what is shown: a key holds hundredths.
  int decimals = 0;         // Shown.
  int singlePlaces = -1;    // The decimals that a single keeps, where it keeps no more than it shows; -1 for any.

  bool IsText() const { return kind == FieldKind::FreeText || kind == FieldKind::Code; }
  // The decimals that the field keeps of a number: -1 for any, as a single keeps.
  int Places() const;

  bool operator==(const FieldRule&) const = default;
};

// Typed: typed, pasted, form fields, group commands, the what-if rows and the readers of the program's own files.
// Imported: the dBase, map-link and text-list imports, which may take a value changed, and say how.
enum class WayIn : std::uint8_t { Typed, Imported };

struct Admitted {
  Value value;     // What will be kept, in the units shown: empty for a blank.
  QString change;  // Empty where the value is kept exactly; else what changed: "would be cut to 16 characters".
};

// The one door. It gives back the value kept exactly, or for an import the value that will be kept with its change, or
// a refusal with the reason. Typed: whatever the field cannot keep exactly is refused, in the words the cells use
// ("Enter a whole number from 0 to 100.", "The text is too long: it has 17 characters, and may have at most 16."), as
// are a character that the code page lacks, a control character, a number that is not finite, and one too near 0.
// Imported: a free text too long is cut and a fraction into a whole number rounded, each with its change named; a code
// or a key that cannot be kept whole is refused, and so is a number out of range.
std::expected<Admitted, QString> Admit(const FieldRule& rule, const Value& given, WayIn way);

// The number that the field keeps of a value that Admit has taken, in the field's own units: `scale` times what is
// shown, and whole where the field is whole (0.29 of a key is 29 hundredths, whatever the product's last bit says).
double KeptNumber(const FieldRule& rule, const Value& admitted);

// The style of a cell over the field: its kind, range, width and the decimals it keeps and shows. What is typed or
// pasted into such a cell is taken as Admit takes it. A whole number may be shown in a number cell instead, rounded
// rather than cut for display: it keeps no decimals all the same.
Style CellStyle(const FieldRule& rule);

// The rule of a cell that no field's rule describes, from its format: a report's, or a text that code reads.
FieldRule CellRule(const QString& name, const Format& format);

// Why the result of a group command (set, add or multiply) cannot go into a field, in the words of the Lifestyle
// editor: "The resulting number is 310.  The range is 1 to 300.". A fraction into a whole field is refused too, unless
// the cell `roundsFractions` at once, so that it shows what it will keep.
std::optional<QString> GroupResultRefusal(const FieldRule& rule, double result, bool roundsFractions = false);

// A key is unique in its table, by every way in. `keys` are those of the table's rows, the first for row 1; `row` is
// the row that is to have `key`, 0 for a new one. Nothing where no other row has it.
std::optional<QString> KeyRefusal(std::span<const MapKey> keys, MapKey key, int row);

// The first row whose key an earlier row has, and that earlier row: nothing where the keys are unique.
std::optional<std::pair<int, int>> RepeatedKey(std::span<const MapKey> keys);

// The part of a range that a field of type `Field` can hold, where it keeps `scale` times what is shown.
template <class Field>
Range HeldByField(const Range& range, int scale = 1) {
  if constexpr (std::is_same_v<Field, float>) {
    return HeldBySingles(range);
  } else if constexpr (std::is_same_v<Field, bool>) {
    return HeldByWholes(range, 0, 1, scale);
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

// The path to a field of a record inside the record.
constexpr auto Inside(auto part, auto field) {
  return [=](auto& record) -> auto& { return record.*part.*field; };
}

// The path to one element of a list inside the record.
constexpr auto Slot(auto list, int index) {
  return [=](auto& record) -> auto& { return (record.*list)[index]; };
}

// The described fields of one table, each by where it lies in its record.
class FieldTable {
 public:
  struct Entry {
    FieldRule rule;  // Of a list of fields, its name holds "%1" for the place in the list.
    std::ptrdiff_t offset = 0;
    int count = 1;
    std::ptrdiff_t stride = 0;
  };

  explicit FieldTable(QString table) : name_(std::move(table)) {}

  const QString& Name() const { return name_; }
  // The rule of the field at `offset` in the record; nothing where no rule describes it.
  std::optional<FieldRule> At(std::ptrdiff_t offset) const;
  // Every field, those of a list one by one.
  std::vector<FieldRule> All() const;

  void Add(Entry entry) { entries_.push_back(std::move(entry)); }

 private:
  QString name_;
  std::vector<Entry> entries_;
};

// The tables, one for each record that values enter. The header's is that of its form fields.
const FieldTable& FieldsOf(std::type_identity<Facility>);
const FieldTable& FieldsOf(std::type_identity<Sector>);
const FieldTable& FieldsOf(std::type_identity<Barrier>);
const FieldTable& FieldsOf(std::type_identity<SisterPair>);
const FieldTable& FieldsOf(std::type_identity<OverrideEntry>);
const FieldTable& FieldsOf(std::type_identity<CorrelationSet>);
const FieldTable& FieldsOf(std::type_identity<SurveyEntry>);
const FieldTable& FieldsOf(std::type_identity<SiteEvaluation>);
const FieldTable& FieldsOf(std::type_identity<ForecastStrategy>);
const FieldTable& FieldsOf(std::type_identity<ModelHeader>);
const FieldTable& FieldsOf(std::type_identity<Model>);  // Its lines of text: history, spare lines, column names.

// Every table, for the test that walks them.
std::vector<const FieldTable*> AllFieldTables();

// The value of an override, which each kind of override bounds in its own way.
enum class OverrideOf : std::uint8_t { Curve, Image, Radius };
FieldRule OverrideRule(OverrideOf kind);

// Where the field at `path` lies in a record of its type.
template <class Record>
std::ptrdiff_t OffsetOf(auto path) {
  static Record probe{};
  const auto* field = reinterpret_cast<const char*>(&std::invoke(path, probe));
  return field - reinterpret_cast<const char*>(&probe);
}

// The rule of the field at `path` (a member pointer, or the result of Inside or Slot), such as
// `RuleOf<Facility>(&Facility::Checkouts)`. A field without one is a fault of the tables, and throws.
template <class Record>
FieldRule RuleOf(auto path) {
  const FieldTable& table = FieldsOf(std::type_identity<Record>());
  if (auto rule = table.At(OffsetOf<Record>(path))) return *std::move(rule);
  throw std::logic_error("A field of " + table.Name().toStdString() + " has no rule");
}

// Whether the field at `path` has a rule.
template <class Record>
bool HasRule(auto path) {
  return FieldsOf(std::type_identity<Record>()).At(OffsetOf<Record>(path)).has_value();
}

}  // namespace tarvo
