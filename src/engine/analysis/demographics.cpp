/*
 * Turns a sector's stored figures into an AreaProfile and merges the profiles of several sectors
 * into one. While merging, the average fields of the result hold weighted sums, and they become
 * averages only when the closing steps divide them by the summed weights. The populations,
 * potential and households stay plain totals.
 */
#include "engine/analysis/demographics.h"

#include <array>

#include "engine/base/numbers.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

// The merging ProfileOf goes through the shares by this list alone. A share left out of it would
// stay 0 for a set of sectors.
constexpr std::array kShares = {&PopulationShares::college,  &PopulationShares::military, &PopulationShares::white,
                                &PopulationShares::black,    &PopulationShares::asian,    &PopulationShares::other,
                                &PopulationShares::hispanic, &PopulationShares::under18,  &PopulationShares::over65};

// From 2000 to 2500 is 25 percent.
double Growth(double from, double to) { return RatioOverPositive((to - from) * 100, from); }

double Households(double population, double householdSize) { return RatioOverPositive(population, householdSize); }

}  // namespace

double AreaProfile::GrowthSinceCensus() const { return Growth(censusPop, curPop); }

double AreaProfile::GrowthToPop3() const { return Growth(curPop, pop3); }

AreaProfile ProfileOf(const Sector& sector) {
  const SectorDemographics& census = sector.Demographics;
  // Stored in hundredths: 250 is 2.5 people.
  const double householdSize = census.AvgHHSize / 100.0;
  // The shares are stored in tenths of a percent, so 125 becomes 12.5. Households come from
  // BasePop, not from CurPop.
  return {.censusPop = static_cast<double>(census.CensusPop),
          .curPop = static_cast<double>(sector.CurPop),
          .pop3 = static_cast<double>(sector.Pop3),
          .potential = Potential(sector),
          .shares = {.college = sector.PctCollege / 10.0,
                     .military = sector.PctMilitary / 10.0,
                     .white = census.PctWhite / 10.0,
                     .black = census.PctBlack / 10.0,
                     .asian = census.PctAsian / 10.0,
                     .other = sector.PctOther / 10.0,
                     .hispanic = census.PctHispanic / 10.0,
                     .under18 = census.PctUnder18 / 10.0,
                     .over65 = census.PctOver65 / 10.0},
          .households = Households(sector.BasePop, householdSize),
          .householdSize = householdSize,
          .income = static_cast<double>(census.MedHHInc)};
}

AreaProfile ProfileOf(const Model& model, const Members& sectors, Weighting weighting) {
  const bool byCensus = weighting == Weighting::Census;
  // Picks the weight of the shares. The same member of the area then holds the sum of those
  // weights, which makes it the right divisor after the loop.
  const auto people = byCensus ? &AreaProfile::censusPop : &AreaProfile::curPop;

  AreaProfile area;
  for (const int sec : sectors) {
    const AreaProfile part = ProfileOf(model.Sectors[sec]);
    // A part's own households rest on BasePop, so census weighting has to work them out again from
    // the census population.
    const double households = byCensus ? Households(part.censusPop, part.householdSize) : part.households;
    area.censusPop += part.censusPop;
    area.curPop += part.curPop;
    area.pop3 += part.pop3;
    area.potential += part.potential;
    // 1000 people at 10 percent and 3000 at 20 add up to 70000, and divided by 4000 people that is
    // 17.5 percent.
    for (const auto share : kShares) area.shares.*share += part.shares.*share * part.*people;
    area.households += households;
    area.householdSize += part.householdSize * households;
    area.income += part.income * households;
  }

  for (const auto share : kShares) area.shares.*share = Ratio(area.shares.*share, area.*people);
  // The households must still be the undivided total here, as the income below needs them too.
  area.householdSize = Ratio(area.householdSize, area.households);
  area.income = Ratio(area.income, area.households);
  return area;
}

// Unlike the income in ProfileOf, this also counts sectors without a household size, since it
// needs no households.
double IncomeByCurPop(const Model& model, const Members& sectors) {
  double incomes = 0, people = 0;
  for (const int sec : sectors) {
    const Sector& sector = model.Sectors[sec];
    // The cast comes first so that the product is formed in double, where large populations and
    // incomes cannot overflow an integer.
    incomes += static_cast<double>(sector.CurPop) * sector.Demographics.MedHHInc;
    people += sector.CurPop;
  }
  return Ratio(incomes, people);
}

}  // namespace tarvo
