// Where a facility's forecast sales come from, and what they cost the related stores.
#pragma once

#include "engine/analysis/basis_of_sales.h"
#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

void FIRptBasisOfSales(const ReportJob& job, const BasisOfSalesRequest& request, const ForecastStrategy& strategy);

}  // namespace tarvo
