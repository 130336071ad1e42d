// The facilities added up by chain: every chain, or the ones named and "Other".
#pragma once

#include <QStringList>

#include "engine/analysis/chain_totals.h"
#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void RptChainTotals(const ReportJob& job, ChainOrder order, const QStringList& names);

// With the change since the field date, to which the facilities since closed contribute.
void FIRptChnSumChg(const ReportJob& job, ChainOrder order, const QStringList& names);

}  // namespace tarvo
