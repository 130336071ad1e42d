// What one facility takes from a sector, or from several sectors added up. The market must be calculated.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

struct Takings {
  double population = 0;
  double potential = 0;
  double floatAmount = 0;
  double volume = 0;  // The facility's share of the potential.

  // In percent of the potential, and 0 when there is none.
  double Share() const { return PercentOfPotential(volume); }
  double FloatPercent() const { return PercentOfPotential(floatAmount); }

  double PerCapita() const { return population > 0 ? potential / population : 0; }

  Takings& operator+=(const Takings& other);
  friend Takings operator+(Takings sum, const Takings& other) { return sum += other; }

 private:
  double PercentOfPotential(double amount) const { return potential > 0 ? amount / potential * 100 : 0; }
};

Takings TakingsOf(const Model& model, int fac, int sec);
Takings TakingsOf(const Model& model, int fac, const Members& sectors);

// The trip from every sector to the facility, around the barriers, in the model's distance unit.
Table<float> TravelDistances(const Model& model, int fac);

}  // namespace tarvo
