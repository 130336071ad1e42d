// The Calculate menu.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindCalculateCommands(Workspace& work);

}  // namespace tarvo
