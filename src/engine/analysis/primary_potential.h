// The figures of the narrative on the primary trade area.
#pragma once

#include <expected>

#include "engine/analysis/market_profile.h"

namespace tarvo {

// The competitors of type "price", open or closed.
struct PriceImpact {
  int count = 0;
  double share = 0;  // Their modelled volume as a fraction of the potential.
  double area = 0;   // The part of their size that their draw gives to the trade area.
  double volumePerArea = 0;
};

struct PrimaryPotential {
  MarketProfile market;
  double salesPerArea = 0;  // Unlike the profile's, with the observed volumes of closed facilities.
  PriceImpact priceImpact;
};

// Or the message that says what the market lacks.
std::expected<PrimaryPotential, QString> PrimaryPotentialOf(const Model& model);

}  // namespace tarvo
