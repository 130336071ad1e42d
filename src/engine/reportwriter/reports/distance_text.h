// A facility's market share in rings around it. An interval that gives too many rings is a Failure.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIRptMSDist(const ReportJob& job, int fac, float interval);

// In rings of half a mile or one kilometre, followed by the sectors of each.
void FIBalMSDist(const ReportJob& job, int fac);

}  // namespace tarvo
