// The image performance alignment report: each facility's rank by performance beside its rank by image.
#pragma once

#include "engine/calc/alignment.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptImagePerform(const Model& model, const Alignment& alignment);

}  // namespace tarvo
