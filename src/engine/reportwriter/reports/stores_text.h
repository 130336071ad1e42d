// Lists of facilities: what they sell today, and what share the model gives them.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIBalStoresOper(const ReportJob& job, const Members& facilities);

// With curve and radius, without addresses and totals.
void FIBalStoresOperPlus(const ReportJob& job, const Members& facilities);

// Every open facility.
void FIRptFacMS(const ReportJob& job);

}  // namespace tarvo
