/*
 * Groups the model's sectors by tract number and profiles each group for the census report.
 * CensusByTract makes its checks before it groups or profiles anything.
 */
#include "engine/analysis/tracts.h"

#include <algorithm>
#include <map>

#include "engine/analysis/selections.h"

namespace tarvo {

std::vector<CensusTract> GroupByTract(const Model& model) {
  // The map's key order gives the ascending tract numbers. Keys must match exactly, so 12.01 and
  // 12.02 are two tracts.
  std::map<float, Members> sectorsOf;
  for (const int sec : model.Sectors.Indexes()) sectorsOf[model.Sectors[sec].Tract].push_back(sec);

  std::vector<CensusTract> tracts;
  // The map is not used again, so its sector lists are moved out instead of copied.
  for (auto& [number, sectors] : sectorsOf) tracts.push_back({number, std::move(sectors)});
  return tracts;
}

std::expected<TractCensus, QString> CensusByTract(const Model& model) {
  if (model.Sectors.empty()) return std::unexpected(kNoSectorsForReport);
  if (std::ranges::any_of(model.Sectors, [](const Sector& sector) { return sector.Demographics.AvgHHSize == 0; })) {
    return std::unexpected(
        "There are sectors with zero household size.  You cannot run the Trade Area Data by Census Tract report.");
  }

  // Profiled from the sectors themselves, not from the tracts' profiles, so no tract's weight has
  // to be carried over.
  TractCensus census{.market = ProfileOf(model, AllSectors(model), Weighting::Census)};
  for (const CensusTract& tract : GroupByTract(model))
    census.tracts.push_back({ProfileOf(model, tract.Sectors, Weighting::Census), tract.Number});
  return census;
}

}  // namespace tarvo
