// The straight distances from a site to every sector, and to its competitors.
#pragma once

#include "engine/analysis/site_distances.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptDistToSec(const Model& model, int site);

enum class Ruling { Lines, None };

Sheet RptDistToComp(const Model& model, int site, Ruling ruling, Rivals rivals);

}  // namespace tarvo
