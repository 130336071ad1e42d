// The header file and the forecast strategies: finding them at start-up, and the File menu's commands on them.
#pragma once

#include "desktop/mainwindow/header_page.h"
#include "desktop/mainwindow/workspace.h"

namespace tarvo {

// Reads the header file in `folder`, or else one that the user locates. False, after a message, when there is none.
bool LoadInstallation(Workspace& work, const QString& folder);

void BindInstallationCommands(Workspace& work, const HeaderPage& header);

}  // namespace tarvo
