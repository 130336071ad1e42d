// The Display menu's market-share, crossover and override maps.
#pragma once

#include "desktop/maps/canvas/map_state.h"

namespace tarvo {

void BindShareMaps(Workspace& work, MapState& state);

}  // namespace tarvo
