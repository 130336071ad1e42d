// The market described in words, followed by a page for each store or a paragraph for each chain.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIBalProfileSt(const ReportJob& job);
void FIBalProfileCh(const ReportJob& job);

}  // namespace tarvo
