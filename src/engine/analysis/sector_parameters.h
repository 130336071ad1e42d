// The populations of a list of sectors at every date, added up and averaged.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

struct SectorParameters {
  struct Populations {
    double census = 0, base = 0, pop2 = 0, pop3 = 0;
  };

  Members sectors;
  Populations total, average;
  double perCapita = 0;     // Weighted by the population at the field date.
  double floatPercent = 0;  // Weighted by the potential of that population.
};

SectorParameters ParametersOf(const Model& model, const Members& sectors);

}  // namespace tarvo
