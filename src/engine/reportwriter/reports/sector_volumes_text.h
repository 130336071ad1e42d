// Where a facility's volume comes from: the sectors that reach the market-share cutoff, and the rest together.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIRptStoreVolSec(const ReportJob& job, int fac);
void FIBalStoreVolSec(const ReportJob& job, int fac);

}  // namespace tarvo
