// What a set of sectors is worth, and who gets it.
#pragma once

#include <optional>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

struct Neighborhood {
  float potential = 0;   // Of the sectors that some facility reaches; never 0.
  Table<float> volumes;  // By facility.

  float MarketShare(int fac) const { return double{volumes[fac]} / potential * 100; }
};

// In a calculated model. A sector listed twice counts twice. Nothing, after a message, when there is no potential.
std::optional<Neighborhood> NeighborhoodOf(const Model& model, const Members& sectors, Feedback& feedback);

}  // namespace tarvo
