// The menu commands of the market, chain and sector reports.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindMarketReports(Workspace& work);

}  // namespace tarvo
