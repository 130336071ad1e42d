/*
 * Works out one number for a sector and a chosen measure, and from it a printed text, a decline
 * flag or a fraction of the largest value. MeasureValue is the switch that the other functions
 * call; MeasureText adds the mask that belongs to the measure. Nothing is kept between calls, so
 * an edit to a sector or to the header shows at the next one.
 */
#include "engine/maps/sector_measures.h"

#include <algorithm>

#include "engine/maps/map_text.h"

namespace tarvo {
namespace {

using enum SectorMeasure;

// The division runs in double precision, so a stored 256 over 100 gives 2.56 and not 2.
float Divided(int stored, double divisor) { return static_cast<float>(stored / divisor); }
float Tenths(int stored) { return Divided(stored, 10); }
// A base below 1 gives 0 instead of dividing by it; from 200 to 250 gives 25.
float PercentChange(int from, int to) {
  return from < 1 ? 0 : static_cast<float>(static_cast<double>(to - from) / from * 100);
}

QStringView MaskOf(SectorMeasure measure) {
  switch (measure) {
    case FloatDollars:
    case FloatDollarsExact:
    case Potential:
    case Available:
    case CensusPop:
    case CurrentPop: return u"#";
    case PerCapita:
    case Tract: return u"#0.00";
    case HouseholdIncome: return u"#,###";
    case OwnRadius:
    case Radius: return u"#.0";
    // Extra columns have no enumerators of their own beyond the first, so they are told by their
    // order, and must stay last in the enum.
    default: return measure >= FirstExtraColumn ? QStringView(u"#0.##") : QStringView(u"#0.0");
  }
}

}  // namespace

double MeasureValue(SectorMeasure measure, const Sector& sector, const ModelHeader& header) {
  const SectorDemographics& census = sector.Demographics;
  const float potential = static_cast<float>(sector.CurPop) * sector.PCE;
  switch (measure) {
    case FloatDollars: return potential * sector.FloatPct / 100;
    // Starts again from the fields, because `potential` has already been rounded to a single.
    case FloatDollarsExact: return sector.FloatPct / 100.0 * sector.CurPop * sector.PCE;
    case Potential: return potential;
    case Available: return static_cast<float>(potential * (1 - sector.FloatPct / 100.0));
    case CensusPop: return census.CensusPop;
    case CurrentPop: return sector.CurPop;
    case Growth: return PercentChange(census.CensusPop, sector.CurPop);
    case FutureGrowth: return PercentChange(sector.CurPop, sector.Pop3);
    case PerCapita: return sector.PCE;
    case HouseholdSize: return Divided(census.AvgHHSize, 100);
    case HouseholdIncome: return census.MedHHInc;
    case Tract: return sector.Tract;
    case OwnRadius: return sector.Radius;
    case Radius: return sector.Radius == 0 ? header.DefRadius : sector.Radius;
    case PctWhite: return Tenths(census.PctWhite);
    case PctBlack: return Tenths(census.PctBlack);
    case PctHispanic: return Tenths(census.PctHispanic);
    case PctAsian: return Tenths(census.PctAsian);
    case PctOther: return Tenths(sector.PctOther);
    case PctMilitary: return Tenths(sector.PctMilitary);
    case PctCollege: return Tenths(sector.PctCollege);
    case PctUnder18: return Tenths(census.PctUnder18);
    case PctOver65: return Tenths(census.PctOver65);
    case PctFloat: return sector.FloatPct;
    case NaturalFood: return sector.NatFoodProp;
    case Lifestyle: return 0;
    // The slots count from 1: ExtraColumnMeasure(3) is FirstExtraColumn + 2, which reads slot 3.
    default: return sector.ExtraValues[static_cast<int>(measure) - static_cast<int>(FirstExtraColumn) + 1];
  }
}

QString MeasureText(SectorMeasure measure, const Sector& sector, const ModelHeader& header) {
  // Has to come first, as MeasureValue would give 0 here.
  if (measure == Lifestyle) return sector.Lifestyle;
  const double value = MeasureValue(measure, sector, header);
  const bool exact = measure == FloatDollarsExact || measure == HouseholdIncome;
  return exact ? MapNumberText(value, MaskOf(measure)) : MapNumberText(static_cast<float>(value), MaskOf(measure));
}

bool IsDecline(SectorMeasure measure, const Sector& sector, const ModelHeader& header) {
  return (measure == Growth || measure == FutureGrowth) && MeasureValue(measure, sector, header) < 0;
}

Table<double> FractionsOfLargest(const Model& model, SectorMeasure measure) {
  Table<double> values;
  for (const Sector& sector : model.Sectors) values.Append(MeasureValue(measure, sector, model.ModelHdr));
  const double largest = values.empty() ? 0 : std::ranges::max(values);
  // Dividing by 0 or by a negative largest would make no sense as a fraction. Below a positive
  // largest, negative values stay negative: 50, 25 and -10 become 1, 0.5 and -0.2.
  if (largest <= 0) return {};
  for (double& value : values) value /= largest;
  return values;
}

int FutureGrowthYears(const Model& model) {
  // Field year 2020 plus 5 years, seen from a market date in 2022, leaves 3. The result can be 0
  // or negative.
  return model.ModelHdr.FieldYear + model.ModelHdr.Pop3Years - model.MarketDate().year;
}

}  // namespace tarvo
