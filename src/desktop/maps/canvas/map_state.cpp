#include "desktop/maps/canvas/map_state.h"

#include "engine/maps/map_setup.h"

namespace tarvo {
namespace {

class MapStateOwner : public QObject {
 public:
  explicit MapStateOwner(Workspace& work) : QObject(&work) {
    connect(&work, &Workspace::ModelReplaced, this, [this, &work] { StartAfresh(work.Data().ModelHdr); });
  }

  MapState state;

 private:
  void StartAfresh(const ModelHeader& header) {
    state.View = {};
    state.ShowPlainSectors();
    state.LSProfileOn = false;
    state.SecThemeClass.Clear();
    state.Streets = StreetMapFor(header, state.Streets);
  }
};

}  // namespace

MapState& CreateMapState(Workspace& work) { return (new MapStateOwner(work))->state; }

}  // namespace tarvo
