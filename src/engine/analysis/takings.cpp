/*
 * Works out a sector's potential, float and volume for one facility and sums them over sectors.
 * Only amounts are added up; the percentages are ratios of the finished sums, so sectors weigh in
 * by their potential.
 */
#include "engine/analysis/takings.h"

#include "engine/calc/totals.h"

namespace tarvo {

Takings& Takings::operator+=(const Takings& other) {
  population += other.population;
  potential += other.potential;
  floatAmount += other.floatAmount;
  volume += other.volume;
  return *this;
}

Takings TakingsOf(const Model& model, int fac, int sec) {
  const Sector& sector = model.Sectors[sec];
  const double potential = Potential(sector);
  // Float and share are both percentages: a share of 20 on a potential of 5,000 gives a volume of
  // 1,000.
  return {.population = static_cast<double>(sector.CurPop),
          .potential = potential,
          .floatAmount = sector.FloatPct * potential / 100,
          .volume = model.ShareMatrix(fac, sec) * potential / 100};
}

Takings TakingsOf(const Model& model, int fac, const Members& sectors) {
  Takings sum;
  for (const int sec : sectors) sum += TakingsOf(model, fac, sec);
  return sum;
}

}  // namespace tarvo
