// The Lifestyle menu, the Reports by Lifestyle, the user-defined sector report and the extra sector columns.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindLifestyle(Workspace& work);

}  // namespace tarvo
