// Where one facility's volume comes from: by sector, and by census tract.
#pragma once

#include "engine/analysis/sector_volumes.h"
#include "engine/analysis/tract_volumes.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptStVolBySec(const Model& model, const SectorVolumes& volumes);

// Every tract is listed: the market-share cutoff only decides how the "Total" label is aligned.
Sheet RptStVolByCenTrct(const Model& model, const TractVolumes& volumes, float cutoff);

}  // namespace tarvo
