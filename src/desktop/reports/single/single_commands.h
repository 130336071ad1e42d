// The menu commands of the reports about one facility, What If among them.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindSingleReports(Workspace& work);

}  // namespace tarvo
