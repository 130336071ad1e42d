// What a market calculation comes to for each facility, as the facility grid shows it.
#pragma once

#include <optional>

#include "engine/model/model.h"

namespace tarvo {

// A figure is missing where it has no meaning: without a size, a market, or an open store.
struct FacilityResult {
  std::optional<float> volume;  // Yearly scripts, with those from outside the market.
  std::optional<float> volumePerSize;
  std::optional<float> tradeAreaDifference;  // Modelled less observed.
  std::optional<float> marketShare;          // Percent of the potential.
  std::optional<float> scriptShare;          // Percent of all facilities' scripts.
};

// By record. Empty when the model has no volumes for its facilities.
Table<FacilityResult> FacilityResults(const Model& model);

}  // namespace tarvo
