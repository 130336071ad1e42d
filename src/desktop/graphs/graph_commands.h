// The Graphics menu.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindGraphs(Workspace& work);

}  // namespace tarvo
