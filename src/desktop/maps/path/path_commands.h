// The Display menu's "Path" and "Path with Map".
#pragma once

#include "desktop/maps/canvas/map_state.h"

namespace tarvo {

void BindPathMap(Workspace& work, MapState& state);

}  // namespace tarvo
