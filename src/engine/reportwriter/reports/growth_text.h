// Sales forecasts under a strategy.
#pragma once

#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

// Year by year.
void FIRptGrowth(const ReportJob& job, int fac, const ForecastStrategy& strategy);

// The four quarters up to the market date, then year by year.
void FIRptQuarters(const ReportJob& job, int fac, const ForecastStrategy& strategy);

// Three years of several facilities. `forecast` is the strategy's number.
void FIRptGrowth3Yr(const ReportJob& job, const Members& facilities, const ForecastStrategy& strategy, int forecast);

}  // namespace tarvo
