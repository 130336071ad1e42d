// The multi-location report: the sites of a search, best first.
#pragma once

#include "engine/analysis/site_search_entries.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// The heading quotes some of the `typed` entries, from which `search` was made.
Sheet RptMultiLoc(const Model& model, const SiteSearchEntries& typed, const SiteSearch& search,
                  const std::vector<TestSite>& sites);

}  // namespace tarvo
