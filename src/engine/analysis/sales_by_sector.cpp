/*
 * Works out sales as a share of each sector's potential and totals them both ways. SalesOf goes
 * through the sectors one row at a time, so only the running sums stay in memory.
 */
#include "engine/analysis/sales_by_sector.h"

#include "engine/base/numbers.h"
#include "engine/calc/totals.h"

namespace tarvo {

SalesBySector SalesOf(const Model& model, const NbhdSelection& selection) {
  SalesBySector table;
  Table<double> facilitySales(static_cast<int>(selection.facilities.size()));
  double potential = 0;
  for (const int sec : selection.sectors) {
    SalesAndShare total;
    const Table<SalesAndShare> row = SalesInSector(model, selection, sec);
    for (const int position : row.Indexes()) {
      const SalesAndShare figures = row[position];
      // Row positions follow selection.facilities, as these sums do. They stay in double until the
      // end, so rounding to float happens once.
      facilitySales[position] += figures.sales;
      total.sales += figures.sales;
      total.share += figures.share;
    }
    table.sectorTotals.Append(total);
    potential += Potential(model.Sectors[sec]);
  }
  // Sales of 30 and 10 in sectors with potentials of 100 and 300 give 40 * 100 / 400 = 10 percent,
  // not the mean of the two shares.
  for (const double sales : facilitySales)
    table.facilityTotals.Append({static_cast<float>(sales), static_cast<float>(Ratio(sales * 100, potential))});
  return table;
}

Table<SalesAndShare> SalesInSector(const Model& model, const NbhdSelection& selection, int sec) {
  const double sectorPotential = Potential(model.Sectors[sec]);
  Table<SalesAndShare> row;
  for (const int fac : selection.facilities) {
    const float share = model.ShareMatrix(fac, sec);
    row.Append({static_cast<float>(sectorPotential * share / 100), share});
  }
  return row;
}

}  // namespace tarvo
