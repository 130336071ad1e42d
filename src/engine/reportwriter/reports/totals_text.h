// The market as a whole, and its potential sector by sector.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

// The field date beside the market date.
void FIRptMktTotals(const ReportJob& job);

void FIBalTATotals(const ReportJob& job);

void RptSecPotential(const ReportJob& job);

}  // namespace tarvo
