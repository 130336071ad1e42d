// Asks for the parameters of a site search.
#pragma once

#include <optional>

#include "engine/analysis/site_search_entries.h"

namespace tarvo {

// The dialog starts from `typed` and leaves there what it held at the end, even when it is cancelled; the chain
// choices and their addends start afresh. A weights file is looked for in `sysDir`.
std::optional<SiteSearch> AskSiteSearch(const Model& model, SiteSearchEntries& typed, const QString& sysDir,
                                        Feedback& feedback);

}  // namespace tarvo
