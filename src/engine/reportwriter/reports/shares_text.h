// Market shares in every sector, in blocks of seven facilities or chains.
#pragma once

#include <QStringList>

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

// Every open facility.
void FIRptFacMSSec(const ReportJob& job);
void FIBalFacMSSec(const ReportJob& job);

// The chains named, or all that have an open facility. A chain's share of the whole market comes from its modelled
// volume in the first and from its observed volume in the second.
void FIRptChnMSSec(const ReportJob& job, const QStringList& names);
void FIBalChnMSSec(const ReportJob& job, const QStringList& names);

}  // namespace tarvo
