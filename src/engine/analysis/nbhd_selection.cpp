/*
 * Filters a facility list by neighborhood market share, working on a copy that keeps the order and
 * leaves the caller's list unchanged.
 */
#include "engine/analysis/nbhd_selection.h"

#include "engine/analysis/selections.h"

namespace tarvo {

Members FacilitiesAboveCutoff(const Model& model, const Neighborhood& neighborhood, const Members& facilities,
                              float cutoff) {
  Members listed = facilities;
  std::erase_if(listed, [&](int fac) {
    return neighborhood.MarketShare(fac) < cutoff || !IsOrWasTrading(model.Facilities[fac]);
  });
  return listed;
}

}  // namespace tarvo
