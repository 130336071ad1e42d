#include "engine/analysis/potential.h"

#include "engine/base/number_text.h"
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
  if (total.population > 0) total.perCapita = total.potential / total.population;
  if (total.potential > 0) total.floatPercent = total.floatAmount * 100 / total.potential;
  return summary;
}

}  // namespace tarvo
