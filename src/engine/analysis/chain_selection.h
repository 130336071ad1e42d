// Turns a choice of chains into the entries that a graph shows.
#pragma once

#include <expected>

#include "engine/analysis/chains.h"

namespace tarvo {

inline const QString kAllChains = QStringLiteral("*");
inline const QString kOtherChains = QStringLiteral("Others");

// Every facility belongs to an entry, open or closed. kAllChains gives each chain one, beginning with that of the
// first open facility. Names give one each and then kOtherChains, even an empty one, unless there are as many
// names as facilities.
std::expected<ChainTable, QString> ChainEntries(const Model& model, const QStringList& chosen);

}  // namespace tarvo
