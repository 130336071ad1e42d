// The reports with a row for each sector and columns for each facility or chain.
#pragma once

#include "engine/analysis/sales_by_sector.h"
#include "engine/analysis/shares_by_sector.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptFacilitySharesBySector(const Model& model, const SharesBySector& table);
Sheet RptChainSharesBySector(const Model& model, const SharesBySector& table);
Sheet RptSalesBySector(const Model& model, const NbhdSelection& selection, const SalesBySector& table);

}  // namespace tarvo
