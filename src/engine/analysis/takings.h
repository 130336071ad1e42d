// What one facility takes from a sector, or from several sectors added up. The market must be calculated.
#pragma once

#include "engine/base/numbers.h"
#include "engine/model/model.h"

namespace tarvo {

struct Takings {
  double population = 0;
  double potential = 0;
  double floatAmount = 0;
  double volume = 0;  // The facility's share of the potential.

  // In percent of the potential, and 0 when there is none.
  double Share() const { return RatioOverPositive(volume, potential) * 100; }
  double FloatPercent() const { return RatioOverPositive(floatAmount, potential) * 100; }

  double PerCapita() const { return RatioOverPositive(potential, population); }

  Takings& operator+=(const Takings& other);
  friend Takings operator+(Takings sum, const Takings& other) { return sum += other; }
};

Takings TakingsOf(const Model& model, int fac, int sec);
Takings TakingsOf(const Model& model, int fac, const Members& sectors);

}  // namespace tarvo
