// The competitor information report: each store's profile and ratings, with their totals and averages.
#pragma once

#include "engine/model/model.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// In the order of `facilities`. The market must be calculated.
Sheet RptCompInfo(const Model& model, const Members& facilities);

}  // namespace tarvo
