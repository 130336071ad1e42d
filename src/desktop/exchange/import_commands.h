// File > Import: sectors, trade areas, facilities and barriers, from map-link files and dBase tables.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindImports(Workspace& work);

}  // namespace tarvo
