// Stores in Operation: the observed scripts, size and parameters of each designated facility.
#pragma once

#include "engine/analysis/stores_in_operation.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// With `includeAddresses` each facility has its cross street on a second row.
Sheet RptStoresInOper(const Model& model, const StoresInOperation& stores, bool includeAddresses);

}  // namespace tarvo
