// The commands that carry a model across the program's edges: imports, exports and the web maps.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindExchange(Workspace& work);

}  // namespace tarvo
