/*
 * Adds up the populations and the potential in one pass, then derives the averages and the
 * weighted rates from those sums.
 */
#include "engine/analysis/sector_parameters.h"

#include "engine/base/numbers.h"

namespace tarvo {

SectorParameters ParametersOf(const Model& model, const Members& sectors) {
  SectorParameters parameters{.sectors = sectors};
  SectorParameters::Populations& total = parameters.total;
  double potential = 0;
  double floatAmount = 0;
  for (const int sec : sectors) {
    const Sector& sector = model.Sectors[sec];
    total.census += sector.Demographics.CensusPop;
    total.base += sector.BasePop;
    total.pop2 += sector.Pop2;
    total.pop3 += sector.Pop3;
    // The potential goes by BasePop, so the per capita figure below must be divided by total.base
    // and by no other population.
    const double sectorPotential = double{sector.PCE} * sector.BasePop;
    potential += sectorPotential;
    floatAmount += sector.FloatPct / 100.0 * sectorPotential;
  }

  const auto mean = [&sectors](double sum) { return Ratio(sum, static_cast<double>(sectors.size())); };
  parameters.average = {mean(total.census), mean(total.base), mean(total.pop2), mean(total.pop3)};
  // With 100 people at 10 and 300 at 20 the potential is 7000, and 7000 / 400 gives 17.5 rather
  // than 15.
  parameters.perCapita = RatioOverPositive(potential, total.base);
  parameters.floatPercent = RatioOverPositive(floatAmount * 100, potential);
  return parameters;
}

}  // namespace tarvo
