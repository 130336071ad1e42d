// The markets for which street maps are made, and the names of their layer files.
#pragma once

#include <QString>
#include <optional>

namespace tarvo {

inline constexpr int kListedMarkets = 168;

// `number` is 1 to kListedMarkets: 5 gives "005: Fresno, CA".
QString MapMarketText(int number);

// The file of layer 1 to 6 without its extension: market 5 and layer 2 give "M005_hwy" in the folder.
QString LayerFileStem(const QString& folder, int number, int layer);

// The first market that has a layer file in the folder.
std::optional<int> MapMarketIn(const QString& folder);

}  // namespace tarvo
