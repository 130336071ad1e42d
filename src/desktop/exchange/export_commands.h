// File > Export: the facilities as a tab file or a dBase table.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindExports(Workspace& work);

}  // namespace tarvo
