/*
 * Works out the potential and float of sectors, one line for each, with a total whose averages are
 * derived last, from the finished sums.
 */
#include "engine/analysis/potential.h"

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/calc/totals.h"

namespace tarvo {

double BasePotential(const Model& model) {
  double potential = 0;
  for (const Sector& sector : model.Sectors) potential += BasePotential(sector);
  return potential;
}

SectorSummary SummarizeSectors(const Model& model, const Members& sectors) {
  SectorSummary summary;
  PotentialFigures& total = summary.total;
  // Lines follow the order of the given list, and a sector listed twice would count twice in the
  // total.
  for (const int sec : sectors) {
    const Sector& sector = model.Sectors[sec];
    const PotentialFigures figures{.population = static_cast<double>(sector.CurPop),
                                   .perCapita = DecimalValue(sector.PCE),
                                   .potential = Potential(sector),
                                   .floatPercent = DecimalValue(sector.FloatPct),
                                   .floatAmount = sector.FloatPct / 100.0 * Potential(sector)};
    summary.lines.push_back({figures, sector.Key});
    total.population += figures.population;
    total.potential += figures.potential;
    total.floatAmount += figures.floatAmount;
  }
  // Weighted by population: potentials of 1,000 from 100 people and 6,000 from 300 give 7,000 /
  // 400 = 17.5, not the plain mean of 10 and 20.
  total.perCapita = RatioOverPositive(total.potential, total.population);
  total.floatPercent = RatioOverPositive(total.floatAmount * 100, total.potential);
  return summary;
}

}  // namespace tarvo
