// Facility Sales and Market Share by Lifestyle Segment, for one facility or for several side by side.
#pragma once

#include <vector>

#include "engine/analysis/segment_sales.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// The segments in which the facility sells anything, in three groups of columns.
Sheet RptFacLifestyle(const Model& model, const FacilitySegmentSales& facility);

// Every segment that has sectors, then a subtotal for each first character of the code.
Sheet RptMultiFacLifestyle(const Model& model, const std::vector<FacilitySegmentSales>& facilities);

}  // namespace tarvo
