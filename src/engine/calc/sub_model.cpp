/*
 * Selects facilities by their standing in a neighborhood and writes a sub-model file for them. The
 * model is copied, and the draws and floats are recast in the copy, which is then written out.
 * Only base values come back from the copy afterwards, so the draws and floats of the caller's
 * model stay untouched. The check for calibration is separate: it gives messages and stops
 * nothing.
 */
#include "engine/calc/sub_model.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/calc/totals.h"
#include "engine/model/designation.h"

namespace tarvo {
namespace {

Members FacilitiesWhere(const Neighborhood& neighborhood, auto chosen) {
  Members facilities;
  std::ranges::copy_if(neighborhood.volumes.Indexes(), std::back_inserter(facilities), chosen);
  return facilities;
}

void DrawFromNeighborhood(Model& model, const Neighborhood& neighborhood) {
  for (const int fac : model.Facilities.Indexes()) {
    Facility& facility = model.Facilities[fac];
    // If 300 of an observed 1200 comes from the neighborhood, the draw is 25. Without observed
    // volume there is nothing to divide by, and it is 0.
    facility.Draw = facility.ObsVol > 0 ? double{neighborhood.volumes[fac]} / facility.ObsVol * 100 : 0;
  }
}

void FloatExcludedVolume(Model& model, const SubModelContents& contents) {
  Members excluded;
  // set_difference needs both ranges in ascending order.
  std::ranges::set_difference(model.Facilities.Indexes(), Distinct(contents.facilities), std::back_inserter(excluded));
  // A sector handled twice would have the excluded volume added to its float twice.
  for (const int sec : Distinct(contents.sectors)) {
    float volume = 0;
    for (const int fac : excluded) volume += model.VolumeMatrix(fac, sec);
    // This adds to the float the sector already has: if the excluded facilities take 50 of a
    // potential of 500, a float of 5 becomes 15.
    model.Sectors[sec].FloatPct += Ratio(volume, Potential(model.Sectors[sec])) * 100;
  }
}

// Must follow WriteSubMod: nothing before it changes the base values of the copy, so an earlier
// call would bring back the old ones.
void TakeBaseValues(Model& model, const Model& written) {
  for (const int fac : model.Facilities.Indexes()) model.Facilities[fac].BalDraw = written.Facilities[fac].BalDraw;
  for (const int sec : model.Sectors.Indexes()) {
    model.Sectors[sec].BaseFloat = written.Sectors[sec].BaseFloat;
    model.Sectors[sec].BasePCE = written.Sectors[sec].BasePCE;
  }
}

}  // namespace

void WarnIfUncalibrated(const Model& model, Feedback& feedback) {
  const MarketTotals totals = CalcMktTotals(model);
  if (totals.MktFloat - totals.ExplainedFloat() > 1) feedback.Message("The model is not balanced");
  // Misses are summed without their signs, so 50 too much at one facility and 50 too little at
  // another make 100. The tolerance is per facility on average: with 10 facilities and a tolerance
  // of 5, a sum of up to 50 passes.
  float displacement = 0;
  for (const int fac : model.Facilities.Indexes())
    displacement += std::abs(model.FacVolume[fac] - ObservedTradeAreaVolume(model.Facilities[fac]));
  if (model.NumFac() * model.ModelHdr.FitTolerance < displacement) feedback.Message("The model is not fit");
}

// A facility exactly at the cutoff is included, here and in FacilitiesByVolume.
Members FacilitiesByShare(const Neighborhood& neighborhood, float percent) {
  return FacilitiesWhere(neighborhood, [&](int fac) { return neighborhood.MarketShare(fac) >= percent; });
}

Members FacilitiesByVolume(const Neighborhood& neighborhood, float volume) {
  return FacilitiesWhere(neighborhood, [&](int fac) { return neighborhood.volumes[fac] >= volume; });
}

void CreateSubModel(Model& model, const Neighborhood& neighborhood, const SubModelContents& contents,
                    const QString& path) {
  // A full copy, because the next two steps overwrite draws and floats that the caller still
  // needs.
  Model recast = model;
  DrawFromNeighborhood(recast, neighborhood);
  FloatExcludedVolume(recast, contents);
  WriteSubMod(recast, path, contents);
  TakeBaseValues(model, recast);
}

}  // namespace tarvo
