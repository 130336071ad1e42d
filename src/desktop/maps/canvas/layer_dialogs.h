// The map file windows: which street-map layers to draw, and from which files.
#pragma once

#include "desktop/mainwindow/workspace.h"
#include "engine/maps/street_map.h"

namespace tarvo {

// Shows the window for one market or the one for several. False when it was cancelled.
bool AskMapLayers(Workspace& work, StreetMap& streets);

}  // namespace tarvo
