// The commands of the facility reports and of the search for the best site.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindFacilityReports(Workspace& work);

}  // namespace tarvo
