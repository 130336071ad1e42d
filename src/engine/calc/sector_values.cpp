/*
 * Writes per-capita values and radii into the sectors. The two per-capita calculations first look
 * for a reason to refuse, and only then change any sector, so a refusal leaves the model as it
 * was. New per-capita values make just the results stale, because pulls do not depend on them. New
 * radii make the pulls stale.
 */
#include "engine/calc/sector_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/calc/totals.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr double kSizeElasticity = 0.6;
constexpr double kIncomeElasticity = 0.5;
constexpr double kStudentDiscount = 0.75;
constexpr double kRadiusAtUnitDensity = 149.26;

// The demographics hold shares in tenths of a percent: 250 is 25%, or 0.25.
double Fraction(int tenthsOfPercent) { return tenthsOfPercent / 1000.0; }

// These checks keep zeros out of the divisions and logarithms in RegularPCE. One sector without
// household data stops the calculation for the whole market.
std::optional<QString> RegularPCERefusal(const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  if (header.RegionHHSize < 0.5f) return "The Region Household Size on the Header Info tab must be greater than .5";
  if (header.RegionHHIncome < 1) return "The Region Household Income on the Header Info tab must be greater than 1";
  if (header.RegionPCE < 1) return "The Region " + TermPCS + " on the Header Info tab must be greater than 1";
  const auto lacksHouseholds = [](const Sector& sector) {
    return sector.Demographics.AvgHHSize <= 0 || sector.Demographics.MedHHInc <= 0;
  };
  if (std::ranges::any_of(model.Sectors, lacksHouseholds))
    return "All sectors must have a positive household size and income before calculating " + TermPCS + ". ";
  return {};
}

std::optional<QString> AgeRefusal(const Model& model, float multiplier) {
  if (multiplier == 0) {
    return "The " + TermPCS + " multiplier for over 65 (Header Info tab) is 0. " +
           "  It will default to 1 which will produce no " + TermPCS + " change.";
  }
  // At 1 the weights of young and old add up to 1, so no sector would change.
  if (multiplier == 1)
    return "The " + TermPCS + " multipliers is 1.  This will produce no age based " + TermPCS + " changes.";
  if (std::ranges::any_of(model.Sectors, [](const Sector& sector) { return sector.PCE <= 0; }))
    return "You must have all positive pce's in order to modify pce with age.";
  return {};
}

// The sector's household size is in hundredths, hence the 100. A sector equal to the region gets
// factors of 1. With a region size of 2.5, a sector at 125 gets 1 + 0.6 * log10(2), about 1.18;
// twice the region's income gives about 1.15.
float RegularPCE(const ModelHeader& header, const SectorDemographics& people) {
  const double size = 1 + kSizeElasticity * std::log10(header.RegionHHSize * 100.0 / people.AvgHHSize);
  const double income = 1 + kIncomeElasticity * std::log10(people.MedHHInc / double{header.RegionHHIncome});
  return header.RegionPCE * income * size;
}

// With 200 (20%) over 65 and a multiplier of 0.5, the value is scaled by 0.8 + 0.1 = 0.9.
float AgeWeightedPCE(const Sector& sector, float multiplier) {
  if (sector.Demographics.PctOver65 <= 0) return sector.PCE;
  const double over65 = Fraction(sector.Demographics.PctOver65);
  return sector.PCE * (1 - over65 + multiplier * over65);
}

bool HasStudents(const Sector& sector) { return sector.PctCollege > 0; }

}  // namespace

bool CalcRegularPCE(Model& model, Feedback& feedback) {
  if (const auto refusal = RegularPCERefusal(model)) {
    feedback.Message(*refusal);
    return false;
  }
  // The question is put only when some sector has students.
  const bool lower = std::ranges::any_of(model.Sectors, HasStudents) &&
                     feedback.Confirm("Do you wish to calculate a lowered " + TermPCS + " for college sectors?");
  for (Sector& sector : model.Sectors) {
    // The value is computed afresh from the region's, so running this again does not repeat the
    // student discount. At 400 (40%) in college the factor is 1 - 0.75 * 0.4 = 0.7.
    sector.PCE = RegularPCE(model.ModelHdr, sector.Demographics);
    if (lower && HasStudents(sector)) sector.PCE *= 1 - kStudentDiscount * Fraction(sector.PctCollege);
  }
  model.MarkStale(Stale::Results);
  return true;
}

bool ModifyPCEByAge(Model& model, float multiplier, Feedback& feedback) {
  if (const auto refusal = AgeRefusal(model, multiplier)) {
    feedback.Message(*refusal);
    return false;
  }
  // Both sums are complete before any sector changes, since the scale below needs the whole
  // market.
  float before = 0, after = 0;
  for (const Sector& sector : model.Sectors) {
    before += Potential(sector);
    after += sector.CurPop * double{AgeWeightedPCE(sector, multiplier)};
  }
  // Without potential there is nothing to scale by, and the values stay as they are. Otherwise, if
  // 1000 falls to 900, each weighted value is multiplied by 1.11: sectors with few older people
  // gain what the others lose.
  if (before != 0 && after != 0) {
    for (Sector& sector : model.Sectors) sector.PCE = AgeWeightedPCE(sector, multiplier) * (double{before} / after);
  }
  model.MarkStale(Stale::Results);
  return true;
}

void CalcSectorRadii(Model& model, const Members& sectors) {
  for (const int sec : sectors) {
    Sector& sector = model.Sectors[sec];
    if (sector.Area > 0 && sector.CurPop > 0)
      sector.Radius = kRadiusAtUnitDensity / std::sqrt(sector.CurPop / double{sector.Area});
  }
  model.MarkStale(Stale::Pulls);
}

void SetSectorRadii(Model& model, const Members& sectors, float radius) {
  for (const int sec : sectors) model.Sectors[sec].Radius = radius;
  model.MarkStale(Stale::Pulls);
}

}  // namespace tarvo
