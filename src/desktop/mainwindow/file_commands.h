// The File menu's commands that create, open and save the model.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindFileCommands(Workspace& work);

}  // namespace tarvo
