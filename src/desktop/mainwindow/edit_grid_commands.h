// The Edit Grid menu, whose commands act on the grid that has the focus, and the survey import.
#pragma once

#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/spreadsheet/grid.h"

namespace tarvo {

void BindEditGridCommands(Workspace& work, Grid& report);

}  // namespace tarvo
