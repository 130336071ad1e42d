// A facility as it is, and under each of several tactics.
#pragma once

#include "engine/analysis/what_if.h"
#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIRptWhatIf(const ReportJob& job, const WhatIfRequest& request);

}  // namespace tarvo
