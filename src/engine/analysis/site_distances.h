// How far the sectors and the other facilities lie from a site. The market need not be calculated.
#pragma once

#include <vector>

#include "engine/calc/geography.h"

namespace tarvo {

// By sector, in the model's distance unit: as the crow flies, and around the barriers.
Table<double> DirectDistances(const Model& model, int site);
Table<float> TravelDistances(const Model& model, int site);

enum class Rivals {
  WithVolume,  // Only those with an observed volume.
  All,
};

struct Competitor {
  int fac = 0;
  Bearing bearing;  // As the crow flies from the site.
};

// The other facilities in record order, closed ones included.
std::vector<Competitor> CompetitorsOf(const Model& model, int site, Rivals rivals);

}  // namespace tarvo
