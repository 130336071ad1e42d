// The Calculate menu.
#pragma once

#include "desktop/mainwindow/header_page.h"
#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindCalculateCommands(Workspace& work, const HeaderPage& header);

}  // namespace tarvo
