// The Basis of Sales report: the sources of a facility's sales, and what the related stores lose to it.
#pragma once

#include "engine/analysis/basis_of_sales.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// Shows as many years as the strategy has, three at most.
Sheet RptBasisOfSales(const Model& model, const BasisOfSalesRequest& request, const BasisOfSales& basis,
                      const ForecastStrategy& strategy);

}  // namespace tarvo
