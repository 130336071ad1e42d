#include "desktop/features/features.h"

#include "desktop/reports/frame/frame_commands.h"

namespace tarvo {

void BindFeatures(Workspace& work) { BindFrameReports(work); }

}  // namespace tarvo
