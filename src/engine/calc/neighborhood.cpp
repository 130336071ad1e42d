/*
 * Adds up the potential of the listed sectors that have pull, then each facility's volumes in
 * them.
 */
#include "engine/calc/neighborhood.h"

#include "engine/calc/market.h"
#include "engine/calc/totals.h"

namespace tarvo {

std::optional<Neighborhood> NeighborhoodOf(const Model& model, const Members& sectors, Feedback& feedback) {
  Neighborhood neighborhood;
  for (const int sec : sectors) {
    if (model.SectorPullSum[sec] > kLeastPullSum) neighborhood.potential += Potential(model.Sectors[sec]);
  }
  // MarketShare divides by this potential, so a neighborhood without any is never returned.
  if (neighborhood.potential == 0 || CalcMktTotals(model).MktPotential == 0) {
    feedback.Message("Report cannot be made when there is zero neighborhood potential");
    return {};
  }
  for (const int fac : model.Facilities.Indexes()) {
    float volume = 0;
    for (const int sec : sectors) volume += model.VolumeMatrix(fac, sec);
    // Appended in facility order, which lets MarketShare look a volume up by facility index.
    neighborhood.volumes.Append(volume);
  }
  return neighborhood;
}

}  // namespace tarvo
