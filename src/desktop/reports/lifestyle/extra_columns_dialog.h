// The dialog that sets the number and the names of the extra sector columns.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

// Modeless. It is filled afresh unless it is open already.
void ShowExtraColumnsDialog(Workspace& work);

}  // namespace tarvo
