// What lies around a site as the crow flies. Barriers and results play no part.
#pragma once

#include <vector>

#include "engine/calc/geography.h"

namespace tarvo {

// By sector, in the model's distance unit.
Table<double> DirectDistances(const Model& model, int site);

enum class Rivals {
  WithVolume,  // Only those with an observed volume.
  All,
};

struct Competitor {
  int fac = 0;
  Bearing bearing;  // As seen from the site.
};

// The other facilities in record order, closed ones included.
std::vector<Competitor> CompetitorsOf(const Model& model, int site, Rivals rivals);

}  // namespace tarvo
