// Who lives in a sector, or in a set of sectors taken together.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

// In percent of the population.
struct PopulationShares {
  double college = 0, military = 0;
  double white = 0, black = 0, asian = 0, other = 0, hispanic = 0;
  double under18 = 0, over65 = 0;
};

struct AreaProfile {
  double censusPop = 0, curPop = 0, pop3 = 0;
  double potential = 0;
  PopulationShares shares;

  // Sectors without a household size have no households, and no say in the size and the income.
  double households = 0;
  double householdSize = 0;
  double income = 0;

  // In percent; 0 where there was nobody to grow from.
  double GrowthSinceCensus() const;
  double GrowthToPop3() const;
};

enum class Weighting {
  Current,  // Shares by the current population, households from the population at the field date.
  Census,   // Both by the census population.
};

// The sector's own figures, even if nobody lives there.
AreaProfile ProfileOf(const Sector& sector);

// Totals and weighted averages. An average is 0 when it has no weights.
AreaProfile ProfileOf(const Model& model, const Members& sectors, Weighting weighting = Weighting::Current);

// The sectors' median household incomes, weighted by current population instead of by households.
double IncomeByCurPop(const Model& model, const Members& sectors);

}  // namespace tarvo
