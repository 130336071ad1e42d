/*
 * Builds a column of sector shares for each chain and adds the columns up. Single facilities take
 * the same path: FacilitySharesBySector wraps each open one in a chain of its own and fills in the
 * keys afterwards.
 */
#include "engine/analysis/shares_by_sector.h"

#include <algorithm>

#include "engine/analysis/potential.h"
#include "engine/analysis/selections.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

SharesBySector::Column ColumnOf(const Model& model, const Chain& chain, VolumeSource source, double potential) {
  std::vector<double> sums(model.NumSec());
  double volume = 0;
  for (const int fac : chain.Facilities) {
    std::ranges::transform(sums, model.ShareMatrix.Row(fac), sums.begin(), std::plus());
    // The source affects only the share of the whole market. The shares by sector come from the
    // model's share matrix in either case.
    volume += source == VolumeSource::Modelled ? model.FacVolume[fac] : ObservedTradeAreaVolume(model.Facilities[fac]);
  }
  SharesBySector::Column column{.name = chain.Name,
                                .shares = Table<float>(model.NumSec()),
                                .marketShare = static_cast<float>(PercentOfPotential(volume, potential))};
  std::ranges::copy(sums, column.shares.begin());
  return column;
}

}  // namespace

SharesBySector FacilitySharesBySector(const Model& model) {
  const Members open = OpenFacilities(model);
  ChainTable singles;
  for (const int fac : open) singles.Chains.Append({model.Facilities[fac].Name, {fac}});
  SharesBySector table = ChainSharesBySector(model, singles);
  // The columns follow the order of open and their positions start at 1, hence the increment
  // before use.
  for (int column = 0; const int fac : open) table.columns[++column].key = model.Facilities[fac].Key;
  return table;
}

SharesBySector ChainSharesBySector(const Model& model, const ChainTable& chains, VolumeSource source) {
  const double potential = CalcMktTotals(model).MktPotential;
  SharesBySector table{.sectorTotals = Table<float>(model.NumSec())};
  for (const Chain& chain : chains.Chains) {
    SharesBySector::Column column = ColumnOf(model, chain, source, potential);
    // Totals are sums over the columns, so a facility that belongs to two chains counts twice.
    std::ranges::transform(table.sectorTotals, column.shares, table.sectorTotals.begin(), std::plus());
    table.marketTotal += column.marketShare;
    table.columns.Append(std::move(column));
  }
  return table;
}

}  // namespace tarvo
