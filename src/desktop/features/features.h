// Everything that stands on the main window, which knows none of it.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindFeatures(Workspace& work);

}  // namespace tarvo
