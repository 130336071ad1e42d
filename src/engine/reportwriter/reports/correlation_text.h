// The model beside a facility's customer survey.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIBalCorr(const ReportJob& job, int fac);

}  // namespace tarvo
