// The three Trade Area Data reports: populations and demographics around facilities, by sector and by census tract.
#pragma once

#include <vector>

#include "engine/analysis/tracts.h"
#include "engine/analysis/trade_areas.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptTradeAreaByFacility(const Model& model, const std::vector<TradeArea>& areas, double radius);
Sheet RptTradeAreaBySector(const Model& model, const Members& sectors);
Sheet RptTradeAreaByTract(const Model& model, const TractCensus& census);

}  // namespace tarvo
