// The part of a market that the neighborhood reports cover.
#pragma once

#include "engine/calc/neighborhood.h"
#include "engine/model/model.h"

namespace tarvo {

struct NbhdSelection {
  Members sectors;
  Members facilities;
  QString NbhdSecText;  // How the sectors were designated; for a group, its definition.
};

// Those of `facilities` whose share reaches the cutoff, leaving out closed ones that never traded.
Members FacilitiesAboveCutoff(const Model& model, const Neighborhood& neighborhood, const Members& facilities,
                              float cutoff);

}  // namespace tarvo
