// Where the program and the open model came from.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

QString AboutText(const Workspace& work);

// When a file was last changed, as the user's system writes a date and time.
QString FileDateText(const QString& path);

}  // namespace tarvo
