/*
 * Sets or adjusts one parameter for all members of a group, with the texts that go with it. A
 * table tells for each parameter its word, its field and what a change makes stale, and the other
 * functions draw on it. Typed text becomes a full list of new values first; the refusal is judged
 * on that list, and only then does Apply write. A change therefore reaches every member or none.
 */
#include "engine/maps/group_parameters.h"

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/maps/map_text.h"
#include "engine/model/field_door.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using enum GroupParameter;
using enum ParameterOperation;

// One of the two fields is null.
struct ParameterEntry {
  QString word;
  Stale stale;
  float Facility::*ofFacility = nullptr;
  float Sector::*ofSector = nullptr;
};

// The rows stand in the order of GroupParameter, which is used as the index. A new parameter needs
// its row at the same position.
const ParameterEntry& EntryOf(GroupParameter parameter) {
  static const ParameterEntry entries[] = {
      {TermCurveLc, Stale::Pulls, &Facility::Curve},    {TermDrawLc, Stale::Nothing, &Facility::Draw},
      {"radius", Stale::Pulls, &Facility::Radius},      {TermFloatLc, Stale::Results, nullptr, &Sector::FloatPct},
      {TermPCS, Stale::Results, nullptr, &Sector::PCE}, {"radius", Stale::Pulls, nullptr, &Sector::Radius},
  };
  return entries[static_cast<int>(parameter)];
}

// Returns a reference into the model, so the same lookup serves reading from a const model and
// writing in Apply. `record` must index the table that the parameter belongs to.
auto& Field(auto& model, int record, GroupParameter parameter) {
  const ParameterEntry& entry = EntryOf(parameter);
  return entry.ofFacility ? model.Facilities[record].*entry.ofFacility : model.Sectors[record].*entry.ofSector;
}

// A radius of exactly 0 stands for the default one.
float ValueInUse(const Model& model, int record, GroupParameter parameter) {
  const float value = Field(model, record, parameter);
  // Adjusting starts from the radius in effect: with a default of 3, adding .5 to a radius of 0
  // stores 3.5, and the facility no longer follows the default.
  return value == 0 && (parameter == FacRadius || parameter == SecRadius) ? model.ModelHdr.DefRadius : value;
}

}  // namespace

GroupKind ParameterChange::Kind() const {
  return EntryOf(parameter).ofFacility ? GroupKind::Facilities : GroupKind::Sectors;
}

QString ParameterChange::Prompt() const {
  const QString value = "the " + EntryOf(parameter).word + " value for the group";
  if (operation == Set) return "Enter " + value;
  return (parameter == Float || parameter == PerCapita ? "Enter the number to add to "
                                                       : "Enter the number to be added to ") +
         value;
}

QString ParameterChange::NotNumericText() const {
  const bool addend = operation == Adjust && Kind() == GroupKind::Facilities;
  // Setting the curve alone goes without the leading blank. Adjusting a facility's radius gives "
  // The radius addend must be a number", a sector's " The radius must be a number".
  const bool indented = operation == Adjust || parameter != Curve;
  return (indented ? " The " : "The ") + EntryOf(parameter).word + (addend ? " addend" : "") + " must be a number";
}

QString ParameterChange::DoneText(int group, const QString& typed) const {
  const QString done = operation == Set ? "set to" : parameter == Draw ? "changeded by" : "changed by";
  // All six texts go into one call, so a percent sign in `typed` isn't taken for a place to fill.
  // The user sees the entry as typed, not the rounded single.
  return QString("The %1 of %2 in %3 group %4 has been %5 %6")
      .arg(EntryOf(parameter).word, KindPlural(Kind()), KindWord(Kind()), ShortText(group), done, typed);
}

std::optional<std::vector<float>> ParameterChange::NewValues(const Model& model, const Members& members,
                                                             const QString& typed) const {
  const auto number = ParseTypedSingle(typed);
  if (!number) return {};
  std::vector<float> values;
  for (const int member : members) {
    // Setting starts from 0, which makes the sum below the typed number itself.
    const double start = operation == Adjust ? ValueInUse(model, member, parameter) : 0;
    // The sum is formed in double and then narrowed, so one that is too large is noticed; a single
    // such member gives up the whole list.
    const auto value = ToSingle(start + *number);
    if (!value) return {};
    values.push_back(*value);
  }
  return values;
}

std::optional<QString> ParameterChange::Refusal(const Model& model, const Members& members,
                                                const QString& typed) const {
  // The map's group commands keep to no cell's range where the pulls compute soundly: a curve from 0 to 1 or above
  // 99, a draw, float or per-capita value of any size, and a radius of any size, one below .01 standing for the
  // default, as 0 does. A curve below 0 makes the pull a wave over distance, which no range of the cells allows.
  if (parameter != Curve) return {};
  const auto values = NewValues(model, members, typed);
  // Unusable text is no refusal here; Apply finds the missing values itself.
  if (!values) return {};
  for (std::size_t at = 0; at < values->size(); ++at) {
    // It is the result that counts, not the addend: -3 added to a curve of 5 passes as 2, added to
    // 2 it is refused as -1.
    if ((*values)[at] >= 0) continue;
    const auto refusal = GroupResultRefusal(RuleOf<Facility>(&Facility::Curve), (*values)[at]);
    return "Facility " + KeyText(model.Facilities[members[at]].Key) + ": " + refusal.value_or(QString());
  }
  return {};
}

bool ParameterChange::Apply(Model& model, const Members& members, const QString& typed) const {
  const auto values = NewValues(model, members, typed);
  // Both tests come before the first write, or a refusal could leave part of the group changed.
  if (!values || Refusal(model, members, typed)) return false;
  // The values are in the order of `members`, so the two are walked in step.
  for (auto value = values->begin(); const int member : members) Field(model, member, parameter) = *value++;
  model.MarkStale(EntryOf(parameter).stale);
  return true;
}

QString FacParameterText(const Model& model, int fac, GroupParameter parameter) {
  // Meant for the three facility parameters; the others would look up `fac` among the sectors. A
  // radius of 0 prints as the default.
  const QStringView mask = parameter == Curve ? u"#" : parameter == Draw ? u"0" : u"#.0";
  return MapNumberText(ValueInUse(model, fac, parameter), mask);
}

}  // namespace tarvo
