// Asks for the parameters of a report, with the prompts that its twin on the Reports menu uses.
#pragma once

#include <optional>

#include "desktop/mainwindow/workspace.h"
#include "engine/reportwriter/run/request_table.h"

namespace tarvo {

// The finished request row. Nothing when the user gives up.
std::optional<QString> AskRequest(Workspace& work, const RequestKind& kind);

}  // namespace tarvo
