// The menu commands of the trade-area, sector summary, store and neighborhood reports.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindFrameReports(Workspace& work);

}  // namespace tarvo
