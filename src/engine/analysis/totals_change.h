// The trade area's totals at the field date beside those at the market date.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

struct TotalsChange {
  struct Pair {
    double base = 0;
    double market = 0;

    double PercentChange() const;  // 0 where the base is 0.
  };

  Pair population;
  Pair potential;
  Pair volume;  // Observed at the field date, facilities since closed included; modelled at the market date.
  Pair floatAmount;
  Pair floatPercent;
};

TotalsChange CompareTotals(const Model& model);

}  // namespace tarvo
