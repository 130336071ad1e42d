// The Display commands that write the market into a web page and show it.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindWebMaps(Workspace& work);

}  // namespace tarvo
