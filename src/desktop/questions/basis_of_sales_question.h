// Asks whose basis of sales is wanted: the facility, the one it replaces and the related ones.
#pragma once

#include <QString>
#include <optional>

#include "engine/analysis/basis_of_sales.h"

namespace tarvo {

struct BasisOfSalesAnswer {
  BasisOfSalesRequest request;
  QString DesignationText;  // Of the related facilities, as a request row holds it; empty for none.
};

// Nothing when the user gives up.
std::optional<BasisOfSalesAnswer> AskBasisOfSales(const Model& model);

}  // namespace tarvo
