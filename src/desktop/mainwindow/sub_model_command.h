// File > Create Sub Model.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

void BindSubModelCommand(Workspace& work);

}  // namespace tarvo
