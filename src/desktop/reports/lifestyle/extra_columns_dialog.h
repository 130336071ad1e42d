// The dialog that sets the number and the names of the extra sector columns.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

// The dialog is modeless. It is filled afresh unless it is open already.
void BindExtraColumnsCommand(Workspace& work);

}  // namespace tarvo
