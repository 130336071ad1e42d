// The quantities of a sector that a map can print, shade by or select by.
// Each window lists the ones it offers, in its own order and under its own captions.
#pragma once

#include <QString>

#include "engine/model/model.h"

namespace tarvo {

enum class SectorMeasure {
  FloatDollars,
  FloatDollarsExact,  // In double precision.
  Potential,
  Available,
  CensusPop,
  CurrentPop,
  Growth,        // Percent, from the census to now.
  FutureGrowth,  // Percent, from now to the third population date.
  PerCapita,
  HouseholdSize,
  HouseholdIncome,
  Tract,
  OwnRadius,  // 0 stays 0.
  Radius,     // 0 is the model's default radius.
  PctWhite,
  PctBlack,
  PctHispanic,
  PctAsian,
  PctOther,
  PctMilitary,
  PctCollege,
  PctUnder18,
  PctOver65,
  PctFloat,
  NaturalFood,
  Lifestyle,  // A text; its value is 0.
  FirstExtraColumn,
};

// `column` is 1 to kExtraColumns.
constexpr SectorMeasure ExtraColumnMeasure(int column) {
  return SectorMeasure(static_cast<int>(SectorMeasure::FirstExtraColumn) + column - 1);
}

// A single, except for FloatDollarsExact and HouseholdIncome.
double MeasureValue(SectorMeasure measure, const Sector& sector, const ModelHeader& header);

// The value under the measure's mask, as it is printed beside the node.
QString MeasureText(SectorMeasure measure, const Sector& sector, const ModelHeader& header);

// Whether the measure is a growth and the sector is losing people.
bool IsDecline(SectorMeasure measure, const Sector& sector, const ModelHeader& header);

// For each sector its value as a fraction of the largest. Empty when no value is above 0.
Table<double> FractionsOfLargest(const Model& model, SectorMeasure measure);

// Whole years from the date of the current population to the third population date.
int FutureGrowthYears(const Model& model);
inline bool HasFutureGrowth(const Model& model) { return FutureGrowthYears(model) >= 1; }

}  // namespace tarvo
