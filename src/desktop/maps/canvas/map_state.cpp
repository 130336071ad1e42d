/*
 * Keeps the shared map state in step with the workspace: a new model resets the view and the
 * colourings, and a change of records turns off those that would now fall on the wrong sectors.
 */
#include "desktop/maps/canvas/map_state.h"

#include <algorithm>

#include "engine/maps/map_setup.h"

namespace tarvo {
namespace {

class MapStateOwner : public QObject {
 public:
  explicit MapStateOwner(Workspace& work) : QObject(&work) {
    connect(&work, &Workspace::ModelReplaced, this, [this, &work] { StartAfresh(work.Data()); });
    connect(&work, &Workspace::RecordsChanged, this, [this, &work] { FollowSectors(work.Data()); });
  }

  MapState state;

 private:
  void StartAfresh(const Model& model) {
    state.View = {};
    state.ShowPlainSectors();
    state.LSProfileOn = false;
    state.SecThemeClass.Clear();
    state.Streets = StreetMapFor(model.ModelHdr, state.Streets);
    FollowSectors(model);
  }

  // Classes and selections go by record. Once records have shifted they would fall to other sectors.
  void FollowSectors(const Model& model) {
    std::vector<MapKey> keys;
    for (const Sector& sector : model.Sectors) keys.push_back(sector.Key);
    // Keys {10, 20} followed by {10, 20, 30} match to the end of the old list, so sectors added at
    // the end leave the colouring on. {10, 15, 20} differs at the second key and turns it off, as
    // does a shorter list.
    const bool shifted = std::ranges::mismatch(sectorKeys_, keys).in1 != sectorKeys_.end();
    if (shifted) state.ThematicOn = state.ShowSelSectors = false;
    sectorKeys_ = std::move(keys);
  }

  std::vector<MapKey> sectorKeys_;
};

}  // namespace

MapState& CreateMapState(Workspace& work) { return (new MapStateOwner(work))->state; }

}  // namespace tarvo
