/*
 * Builds the field lists for themes and selections, reads typed thresholds, and gives each sector
 * a class or a 0/1 mark. Both results rest on MeasureValue and follow the order of the model's
 * sectors. ReadThresholds accepts only strictly descending numbers, and ThemeClasses relies on
 * that when it takes the first threshold that a value exceeds.
 */
#include "engine/maps/themes.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/maps/map_text.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using enum SectorMeasure;

// The field keeps its place in the list even when there is no forecast; IsAvailable tells whether
// it can be used. With a market date in 2022 and 3 years to go, the caption covers 2022 to 2025.
QString FutureGrowthCaption(const Model& model) {
  if (!HasFutureGrowth(model)) return "Future Growth is NOT AVAILABLE";
  const int from = model.MarketDate().year;
  return QString("Future Growth (%1-%2)").arg(YearText2(from), YearText2(from + FutureGrowthYears(model)));
}

// `radius` is the one measure that differs between the lists: themes pass OwnRadius, where 0 stays
// 0, and selections pass Radius, where the model's default stands in.
Table<SectorField> CommonFields(const Model& model, SectorMeasure radius) {
  return {{TermFloat + " $", FloatDollars},
          {"Potential $", Potential},
          {"Available $", Available},
          {"Census Population", CensusPop},
          {"Current Population", CurrentPop},
          {"% Growth ", Growth},
          {FutureGrowthCaption(model), FutureGrowth},
          {TermPCS, PerCapita},
          {"Average Household Size", HouseholdSize},
          {"Median Household Income", HouseholdIncome},
          {"Census Tract", Tract},
          {"Radius", radius},
          {"% White", PctWhite},
          {"% Black", PctBlack},
          {"% Hispanic", PctHispanic},
          {"% Asian", PctAsian},
          {"% Other", PctOther},
          {"% Military", PctMilitary},
          {"% College", PctCollege},
          {"% Under 18", PctUnder18},
          {"% Over 65", PctOver65},
          {" % " + TermFloat, PctFloat}};
}

// Narrowed to singles, the type of the thresholds they are compared with.
std::vector<float> ThemeFieldValues(const Model& model, SectorMeasure measure) {
  std::vector<float> values;
  for (const Sector& sector : model.Sectors)
    values.push_back(static_cast<float>(MeasureValue(measure, sector, model.ModelHdr)));
  return values;
}

bool Compares(double left, Comparison comparison, double right) {
  switch (comparison) {
    case Comparison::Less: return left < right;
    case Comparison::Equal: return left == right;
    case Comparison::Greater: return left > right;
  }
  // Reached only by a value outside the enum.
  return false;
}

}  // namespace

Table<SectorField> ThemeFields(const Model& model) {
  Table<SectorField> fields = CommonFields(model, OwnRadius);
  fields.Append({"Natural Food Propensity", NaturalFood});
  return fields;
}

Table<SectorField> SelectionFields(const Model& model) { return CommonFields(model, Radius); }

bool IsAvailable(const Model& model, const SectorField& field) {
  return field.measure != FutureGrowth || HasFutureGrowth(model);
}

QString FieldRangeText(const Model& model, const SectorField& field) {
  const std::vector<float> values = ThemeFieldValues(model, field.measure);
  // minmax needs at least one value, so without sectors the caption stands alone.
  if (values.empty()) return field.caption;
  const auto [least, greatest] = std::ranges::minmax(values);
  return field.caption + "  Range " + MapNumberText(least, u"#,##0.##") + " - " + MapNumberText(greatest, u"#,##0.##");
}

// The thresholds of a theme on the map, not values of the model.
std::expected<Thresholds, ThresholdRefusal> ReadThresholds(const ThresholdTexts& texts) {
  Thresholds thresholds;
  // All boxes are parsed before any two are compared, so a text that is not numeric is reported
  // ahead of a wrong order.
  for (int box = 0; box < kThresholds; ++box) {
    const std::optional<float> value = ParseTypedSingle(texts[box]);
    if (!value)
      return std::unexpected(ThresholdRefusal{"All rangess must be numeric - " + texts[box] + " is not numeric", box});
    thresholds[box] = *value;
  }
  for (int box = 1; box < kThresholds; ++box) {
    // Equal neighbours are refused too, as the class between them could hold nothing: 50, 30, 30,
    // 10 fails at box 2.
    if (thresholds[box] >= thresholds[box - 1])
      return std::unexpected(ThresholdRefusal{
          texts[box] + " is greater than " + texts[box - 1] + "  Each number must be less than the one above it.",
          box});
  }
  return thresholds;
}

Table<int> ThemeClasses(const Model& model, SectorMeasure measure, const Thresholds& thresholds) {
  Table<int> classes;
  for (const float value : ThemeFieldValues(model, measure)) {
    // With thresholds 40, 30, 20 and 10, a value of 35 first exceeds 30 and gets class 1. A value
    // of exactly 10 exceeds none, so the search ends past the last threshold and gives class 4.
    const auto exceeded = std::ranges::find_if(thresholds, [value](float threshold) { return value > threshold; });
    classes.Append(static_cast<int>(exceeded - thresholds.begin()));
  }
  return classes;
}

QString ComparisonSymbol(Comparison comparison) {
  return comparison == Comparison::Less ? "<" : comparison == Comparison::Equal ? "=" : ">";
}

// Equal can match fractions because both sides were rounded to singles: a household size stored as
// 256 equals a `value` of 2.56. FloatDollarsExact is a double and has no such match.
Table<int> SelectSectors(const Model& model, SectorMeasure measure, Comparison comparison, float value) {
  Table<int> selected;
  for (const Sector& sector : model.Sectors)
    selected.Append(Compares(MeasureValue(measure, sector, model.ModelHdr), comparison, value));
  return selected;
}

}  // namespace tarvo
