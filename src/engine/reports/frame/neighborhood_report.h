// Neighborhood Volume and Market Share: what each listed facility draws from a set of sectors.
#pragma once

#include "engine/calc/neighborhood.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// `listed` are the facilities that reach the cutoff. Without any the sheet holds its headings only.
Sheet RptNeighborhood(const Model& model, const Neighborhood& neighborhood, const Members& listed,
                      const QString& NbhdSecText, float cutoff);

}  // namespace tarvo
