// Saving a graph as a picture file.
#pragma once

#include <QMenu>

#include "desktop/graphs/graph.h"
#include "desktop/mainwindow/workspace.h"

namespace tarvo {

// Gives `menu` a command for each kind of file.
void AddSaveCommands(QMenu& menu, const Graph& graph, const Workspace& work);

}  // namespace tarvo
