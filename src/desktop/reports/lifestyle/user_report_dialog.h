// The dialog in which the user chooses the columns of a report by sector or by lifestyle segment.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

enum class UserReportKind { BySector, ByLifestyle };

inline QString ReportCodeOf(UserReportKind kind) { return kind == UserReportKind::BySector ? "S4" : "LS5"; }

// Modeless, and empty each time. It takes the place of one that is still open.
void ShowUserReportDialog(Workspace& work, UserReportKind kind);

}  // namespace tarvo
