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
#include <unordered_map>
#include <vector>

#include "engine/base/number_text.h"
#include "engine/base/text.h"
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
  // What becomes of a number that the field cannot hold but has a sound value to take in its place, as the model has
  // always taken it on reading: a draw below 1 is 1, an interior condition above 5 is 5, a lifestyle weight of 0 is
  // the neutral 100. An import takes the sound value and names the change; typing refuses the number, and so refuses
  // a number that the field holds but a read would mend (a draw of .5).
  std::optional<double> raisedTo;  // A number below it (or none) is taken as it.
  bool loweredToGreatest = false;
  std::optional<double> zeroMeans;
  // A code that must be one of `codes`, where there are any, as a sector's lifestyle segment is one of its scheme's:
  // `spelt` gives the code that a text stands for ("5" stands for 05), and `notACode` says why one is none of them.
  std::vector<QString> codes;
  QString (*spelt)(const QString&) = nullptr;
  QString notACode;

  // The value that stands for `number` where the rule mends it: nothing where the number is kept as it is.
  std::optional<double> Mended(double number) const;

  // The rule without its mends, for a value that keeps to the field's range but that no read of the field mends: a
  // tactic's draw, which a what-if takes below 1 as no draw, or a test site's, which the facility grid's load mends.
  FieldRule Unmended() const {
    FieldRule rule = *this;
    rule.raisedTo.reset();
    rule.loweredToGreatest = false;
    rule.zeroMeans.reset();
    return rule;
  }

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

// What a write into a field did: the change that the door named, empty where the value was kept exactly; or why the
// value was refused, which leaves the field as it was.
using Written = std::expected<QString, QString>;

// The value of a field in the units that its cells show: a key of 1234 hundredths is 12.34.
template <class Field>
Value Shown(const FieldRule& rule, const Field& field) {
  if constexpr (std::is_same_v<Field, QString>) {
    return field;
  } else if constexpr (std::is_same_v<Field, float>) {
    return rule.scale == 1 ? double{field} : double{field} / rule.scale;
  } else {
    return static_cast<double>(field) / rule.scale;
  }
}

// Puts a value that the door has taken into the field, converted to what the field holds. Only the writer calls it.
template <class Field>
void AssignAdmitted(const FieldRule& rule, Field& field, const Value& admitted) {
  if constexpr (std::is_same_v<Field, QString>) {
    field = TrimmedRight(admitted.Text());  // As a file keeps it, padded with blanks.
  } else if constexpr (std::is_same_v<Field, float>) {
    field = static_cast<float>(KeptNumber(rule, admitted));
  } else if constexpr (std::is_same_v<Field, bool>) {
    field = KeptNumber(rule, admitted) != 0;
  } else {
    // The door has kept the number within what the field holds (HeldByField), so the conversion only converts.
    using Held = std::conditional_t<std::is_enum_v<Field>, std::underlying_type<Field>, std::type_identity<Field>>;
    field = static_cast<Field>(static_cast<typename Held::type>(KeptNumber(rule, admitted)));
  }
}

// The one writer of every field, whatever the way in: it admits `given` by the field's rule, converts what the door
// keeps to the field's type, assigns it and gives back the change that the door named. A refused value changes
// nothing.
template <class Field>
[[nodiscard]] Written WriteField(const FieldRule& rule, Field& field, const Value& given, WayIn way) {
  auto admitted = Admit(rule, given, way);
  if (!admitted) return std::unexpected(std::move(admitted.error()));
  AssignAdmitted(rule, field, admitted->value);
  return std::move(admitted->change);
}

// WriteField for a cell, typed: a value given as the field already holds it is taken again as it stands, as a cell
// takes again whatever it holds (a file may hold what typing would not make, such as a fraction in a whole field), so
// that its own copy, pasted in place, changes nothing.
template <class Field>
[[nodiscard]] Written WriteCell(const FieldRule& rule, Field& field, const Value& given) {
  if constexpr (std::is_same_v<Field, QString>) {
    if (given.IsText() && given.Text() == field) return QString();
  } else {
    if (given.IsNumber() && given.Number() == Shown(rule, field).Number()) return QString();
  }
  return WriteField(rule, field, given, WayIn::Typed);
}

// What typing takes of a field's range: none of what a read would mend, so not a draw below 1.
Range TypedRange(const FieldRule& rule);

// What typing takes of a field, as its words give it: the typed range, whose least bound is itself refused where the
// rule takes only what is above it, or where a read would mend it (a map scale of 0, which stands for 1).
Limits TypedLimits(const FieldRule& rule);

// Why typing refuses `number` (typed as `typed`) by the field's range and decimals, in the cells' words, which come
// from TypedLimits: a map scale of -1 and one of 0 are both told "Enter a number above 0.". Nothing where it takes it.
std::optional<QString> TypedNumberRefusal(const FieldRule& rule, double number, QStringView typed);

// The style of a cell over the field: its kind, range, width and the decimals it keeps and shows. What is typed or
// pasted into such a cell is taken as Admit takes it. A whole number may be shown in a number cell instead, rounded
// rather than cut for display: it keeps no decimals all the same.
Style CellStyle(const FieldRule& rule);

// The rule of a cell that no field's rule describes, from its format: a report's, or a text that code reads.
FieldRule CellRule(const QString& name, const Format& format);

// Why the result of a group command (set, add or multiply) cannot go into a field, in the words of the Lifestyle
// editor: "The resulting number is 310.  The range is 1 to 300.". A fraction into a whole field is refused too, unless
// the cell `roundsFractions` at once, so that it shows what it will keep, and so is a number that is none of a code
// field's codes.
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

// The kind of a field of type `Field`.
template <class Field>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<Field, float>) {
    return FieldKind::Single;
  } else if constexpr (std::is_same_v<Field, bool>) {
    return FieldKind::Flag;
  } else if constexpr (std::is_same_v<Field, QString>) {
    return FieldKind::FreeText;
  } else {
    static_assert(std::is_integral_v<Field> || std::is_enum_v<Field>);
    return FieldKind::Whole;
  }
}

// The rule of a field that no table describes, such as a grid's own record: whatever its type holds, a text of any
// width and lines, which its cell has bounded.
template <class Field>
FieldRule TypeRule(int scale = 1) {
  return {.kind = KindOf<Field>(), .lines = true, .range = HeldByField<Field>(Range{}, scale), .scale = scale};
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
  // The rule of the field at `offset` in the record; nothing where no rule describes it. A look-up by place, so that a
  // value costs no search.
  const FieldRule* At(std::ptrdiff_t offset) const;
  // Every field, those of a list one by one.
  std::vector<FieldRule> All() const;

  void Add(Entry entry);
  // Changes the rule of the entry added last, and gives it back.
  const FieldRule& Amend(const std::function<void(FieldRule&)>& change);

  // Mends, in a record of the table, each value that a rule mends (FieldRule::Mended), as a file may hold it: what
  // changed, field by field ("draw", "0 is taken as 1").
  // Of a list of fields (the lifestyle weights), only the first `inList` are mended, those in use.
  std::vector<std::pair<QString, QString>> MendRead(void* record, int inList) const;
  using Mender = std::function<std::optional<std::pair<QString, QString>>(void* record, int inList)>;
  void AddMender(Mender mender) { menders_.push_back(std::move(mender)); }

 private:
  QString name_;
  std::vector<Entry> entries_;
  std::unordered_map<std::ptrdiff_t, FieldRule> byOffset_;
  std::vector<Mender> menders_;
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
const FieldRule& RuleOf(auto path) {
  const FieldTable& table = FieldsOf(std::type_identity<Record>());
  if (const FieldRule* rule = table.At(OffsetOf<Record>(path))) return *rule;
  throw std::logic_error("A field of " + table.Name().toStdString() + " has no rule");
}

// Whether the field at `path` has a rule.
template <class Record>
bool HasRule(auto path) {
  return FieldsOf(std::type_identity<Record>()).At(OffsetOf<Record>(path)) != nullptr;
}

// Writes `given` into the field at `path` of `record` by the field's rule (WriteField).
template <class Record>
[[nodiscard]] Written Write(Record& record, auto path, const Value& given, WayIn way) {
  return WriteField(RuleOf<Record>(path), std::invoke(path, record), given, way);
}

// Writes what a cell over the field at `path` was given (WriteCell).
template <class Record>
[[nodiscard]] Written WriteCell(Record& record, auto path, const Value& given) {
  return WriteCell(RuleOf<Record>(path), std::invoke(path, record), given);
}

// Mends the values of a record as the program reads them (FieldRule::Mended): what changed, field by field.
template <class Record>
std::vector<std::pair<QString, QString>> MendRead(Record& record, int inList = std::numeric_limits<int>::max()) {
  return FieldsOf(std::type_identity<Record>()).MendRead(&record, inList);
}

}  // namespace tarvo
