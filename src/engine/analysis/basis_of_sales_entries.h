// The three texts that name the facilities of a basis of sales, in its dialog or in a request row, and their check.
#pragma once

#include <QString>
#include <expected>

#include "engine/analysis/basis_of_sales.h"

namespace tarvo {

struct BasisOfSalesEntries {
  QString facility;     // A map key.
  QString replacement;  // A map key, or blank for none.
  QString related;      // A list, a group as "&FG1" or "FG1", or blank for none.
};

struct BasisOfSalesRefusal {
  QString BasisOfSalesEntries::*entry = nullptr;  // The one at fault.
  QString text;
  QString cause;  // Why the related facilities could not be listed; it is shown before `text`. Mostly empty.
};

// The facility must be open and the one it replaces closed.
std::expected<BasisOfSalesRequest, BasisOfSalesRefusal> CheckBasisOfSales(const Model& model,
                                                                          const BasisOfSalesEntries& entries);

// The related entry as other designations are written: trimmed, and a group as "&FG1".
QString RelatedDesignation(const QString& related);

}  // namespace tarvo
