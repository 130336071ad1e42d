#include "engine/analysis/sales_by_sector.h"

#include "engine/base/numbers.h"
#include "engine/calc/totals.h"

namespace tarvo {

SalesBySector SalesOf(const Model& model, const NbhdSelection& selection) {
  SalesBySector table;
  Table<double> facilitySales(static_cast<int>(selection.facilities.size()));
  double potential = 0;
  for (const int sec : selection.sectors) {
    const double sectorPotential = Potential(model.Sectors[sec]);
    Table<SalesAndShare> row(facilitySales.size());
    SalesAndShare total;
    for (int position = 0; const int fac : selection.facilities) {
      const float share = model.ShareMatrix(fac, sec);
      const auto sales = static_cast<float>(sectorPotential * share / 100);
      row[++position] = {sales, share};
      facilitySales[position] += sales;
      total.sales += sales;
      total.share += share;
    }
    table.cells.Append(std::move(row));
    table.sectorTotals.Append(total);
    potential += sectorPotential;
  }
  for (const double sales : facilitySales)
    table.facilityTotals.Append({static_cast<float>(sales), static_cast<float>(Ratio(sales * 100, potential))});
  return table;
}

}  // namespace tarvo
