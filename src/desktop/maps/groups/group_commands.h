// The Display menu's two ways into the group editor.
#pragma once

#include "desktop/maps/canvas/map_state.h"

namespace tarvo {

void BindGroupMaps(Workspace& work, MapState& state);

}  // namespace tarvo
