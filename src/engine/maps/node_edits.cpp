/*
 * Applies to the model what is done to nodes on the map: moving a facility or a sector, and adding
 * a facility. Each successful edit marks the distances stale and leaves the recalculation to
 * others.
 */
#include "engine/maps/node_edits.h"

#include <algorithm>

#include "engine/calc/sister_bars.h"

namespace tarvo {
namespace {

MapKey NextFacilityKey(const Model& model) {
  if (model.Facilities.empty()) return kKeyStep;
  // Normally one step above the last facility's key. If that key is taken, one step above the
  // largest, which no facility can have: with a step of 10, keys 10, 30, 20 first suggest 30 and
  // then get 40.
  const MapKey next = model.Facilities[model.NumFac()].Key + kKeyStep;
  return model.FindFacility(next) ? std::ranges::max(model.Facilities, {}, &Facility::Key).Key + kKeyStep : next;
}

}  // namespace

// Unlike MoveSector, this also rebuilds the sister bars at once.
void MoveFacility(Model& model, int fac, QPointF place) {
  model.Facilities[fac].Long = static_cast<float>(place.x());
  model.Facilities[fac].Lat = static_cast<float>(place.y());
  model.MarkStale(Stale::Distances);
  NoFeedback silent;  // A broken pair is the calculation's to report.
  BuildSisterBars(model, silent);
}

void MoveSector(Model& model, int sec, QPointF place) {
  model.Sectors[sec].Lon = static_cast<float>(place.x());
  model.Sectors[sec].Lat = static_cast<float>(place.y());
  model.MarkStale(Stale::Distances);
}

// The volume table gets its extra row before the facility is appended, while its size can still be
// compared with the old count. A table out of step with the facilities is left alone.
std::expected<int, QString> AddFacility(Model& model, QPointF place) {
  if (model.NumFac() >= model.ModelHdr.MaxFac)
    return std::unexpected(
        "The number of facilities is currently at its maximum.  Increase the maximum on the header info tab before "
        "creating a new facility.");

  // The other facilities' volumes stay on show until the next calculation.
  if (model.FacVolume.size() == model.NumFac()) model.FacVolume.Append(0);
  model.MarkStale(Stale::Distances);
  // The key is worked out before Append runs, so the last facility it looks at is still the
  // previous one.
  return model.Facilities.Append({.Key = NextFacilityKey(model),
                                  .Name = "New Store",
                                  .Long = static_cast<float>(place.x()),
                                  .Lat = static_cast<float>(place.y()),
                                  .SalesArea = 1,
                                  .TotalArea = 1,
                                  .ObsVol = model.InTactics() ? 0.0f : 1.0f,
                                  .Draw = 95,
                                  .Image = 100,
                                  .Curve = 65,
                                  .VolumeMode = model.ModelHdr.NewFacVolMode,
                                  .Extra = {.Chain = "New Store"}});
}

}  // namespace tarvo
