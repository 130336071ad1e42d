/*
 * Weighs a set of sectors by the potential within reach of a facility and by the volume each
 * facility draws from them.
 */
#include "engine/calc/neighbourhood.h"

#include "engine/calc/market.h"
#include "engine/calc/totals.h"

namespace tarvo {

std::optional<Neighbourhood> NeighbourhoodOf(const Model& model, const Members& sectors, Feedback& feedback) {
  Neighbourhood neighbourhood;
  for (const int sec : sectors) {
    // A sector without pull has no volume for anyone, so its potential is left out.
    if (model.SectorPullSum[sec] > kLeastPullSum) neighbourhood.potential += Potential(model.Sectors[sec]);
  }
  if (neighbourhood.potential == 0 || CalcMktTotals(model).MktPotential == 0) {
    feedback.Message("Report cannot be made when there is zero neighborhood potential");
    return {};
  }
  // Closed facilities get an entry too, of 0, which keeps the entries in step with the facility
  // indexes.
  for (const int fac : model.Facilities.Indexes()) {
    float volume = 0;
    for (const int sec : sectors) volume += model.VolumeMatrix(fac, sec);
    neighbourhood.volumes.Append(volume);
  }
  return neighbourhood;
}

}  // namespace tarvo
