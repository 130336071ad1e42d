// The market by census tract.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

// What the facility is forecast to sell in each.
void FIRptFcstTract(const ReportJob& job, int fac);

// Who lives in each.
void FIBalTractData(const ReportJob& job);

}  // namespace tarvo
