// The Edit Grid menu, whose commands act on the grid that has the focus, and the survey import.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

// Call it once the pages are in the window.
void BindEditGridCommands(Workspace& work);

}  // namespace tarvo
