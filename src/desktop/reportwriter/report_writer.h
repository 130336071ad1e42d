// The Report Writer menu, which opens the request window of the model's mode.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindReportWriter(Workspace& work);

}  // namespace tarvo
