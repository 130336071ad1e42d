/*
 * Groups all facilities under chain names, either chosen or found in the model; it fails only when
 * every chain is asked for and no store is open.
 */
#include "engine/analysis/chain_selection.h"

#include "engine/analysis/chain_totals.h"
#include "engine/analysis/selections.h"

namespace tarvo {
namespace {

std::expected<ChainTable, QString> EveryChain(const Model& model) {
  const Members open = OpenFacilities(model);
  if (open.empty()) return std::unexpected(kNoOpenStores);
  // Comes first so that removeDuplicates, which keeps the first of equal names, leaves it at the
  // front.
  QStringList names{ChainName(model.Facilities[open.front()])};
  for (const Facility& facility : model.Facilities) names << ChainName(facility);
  names.removeDuplicates();
  return GroupByNamedChains(model, AllFacilities(model), names, kOtherChains);
}

}  // namespace

std::expected<ChainTable, QString> ChainEntries(const Model& model, const QStringList& chosen) {
  if (chosen.value(0) == kAllChains) return EveryChain(model);
  ChainTable entries = GroupByNamedChains(model, AllFacilities(model), chosen, kOtherChains);
  // As many entries as names means that the grouping added none for the rest.
  const bool lacksOthers = entries.Chains.size() == chosen.size();
  if (lacksOthers && chosen.size() < model.NumFac()) entries.Chains.Append({.Name = kOtherChains});
  return entries;
}

}  // namespace tarvo
