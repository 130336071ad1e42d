// The projected marketplace: forecast volumes beside the current ones.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIRptProjMkt(const ReportJob& job, const Members& facilities);

// With curve and radius, without addresses, volume totals and footnotes.
void FIRptProjMktPlus(const ReportJob& job, const Members& facilities);

}  // namespace tarvo
