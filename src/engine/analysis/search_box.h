// The places that a site search visits: rows of evenly spaced sites over the market.
#pragma once

#include <QString>
#include <expected>
#include <vector>

#include "engine/calc/geography.h"

namespace tarvo {

// More would take hours, and a search cannot be interrupted.
inline constexpr int kMostTestSites = 1'000'000;

// As the crow flies, in miles whatever the model's unit.
double MilesBetween(const ModelHeader& header, MapPoint from, MapPoint to);

// From the north-west corner, row by row; that corner is visited even if the border leaves no room. A negative
// border widens the box. Both distances are in miles. Every coordinate is a single, as a facility's is.
std::expected<std::vector<MapPoint>, QString> SitesInSearchBox(const Model& model, float spacing, float border);

}  // namespace tarvo
