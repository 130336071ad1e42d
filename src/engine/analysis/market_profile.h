// The statistics with which a market is described in words. A quotient without a divisor is 0.
#pragma once

#include "engine/analysis/demographics.h"
#include "engine/calc/totals.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

// The sectors that share the highest and the lowest per-capita value, in record order.
struct PerCapitaRange {
  Members highest, lowest;
};

// The first facility to hold a record.
struct Standout {
  int fac = 0;
  float value = 0;

  explicit operator bool() const { return fac != 0; }
};

// Counts and sizes cover every facility; sales, which come from the totals, only the open ones.
struct MarketProfile {
  MarketTotals totals;
  AreaProfile people;
  PerCapitaRange perCapita;

  int facilities = 0;
  double size = 0;
  Standout highestVolume, largest;
  Standout highSalesPerArea, lowSalesPerArea;  // There is no low at 1,000 or above.

  // What the facilities leave of the potential, which need not be the sectors' float.
  double Leakage() const { return totals.MktPotential - totals.MktVolume; }

  // As fractions of the potential.
  double FacilityShare() const;
  double FloatShare() const;
  double LeakageShare() const;

  double AverageSize() const;
  double AverageSales() const;
  double SalesPerArea() const;
  double AreaPerCapita() const;
  double PersonsPerArea() const;
  double PersonsPerFacility() const;
};

MarketProfile ProfileMarket(const Model& model);

// The model as the grid's market profile sees it: the client option makes total areas the sizes.
Model WithProfileSizes(Model model, const SystemSettings& settings);

}  // namespace tarvo
