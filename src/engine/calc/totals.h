// The market added up, and the check that it can be calculated at all.
#pragma once

#include <cstdint>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// With NoVolume or NoPotential the Market Totals page keeps the figures it had.
enum class MarketFault { None, NoVolume, NoPotential, PotentialBelowVolume };

// Closed facilities are in none of these.
struct MarketTotals {
  double MktPotential = 0;
  double MktFloat = 0;
  double MktVolume = 0;  // From the trade area: observed in Balance mode, calculated in Tactics mode.
  double MktObsVolume = 0;

  std::int32_t MktCurPop = 0;
  double MktCensusPop = 0, MktBasePop = 0, MktPop2 = 0, MktPop3 = 0;

  int OpenFacilities = 0;
  double Size = 0, SalesArea = 0, TotalArea = 0;
  double StoreVolume = 0;  // With what the stores draw from outside the market.

  MarketFault Fault = MarketFault::None;

  float ExplainedFloat() const { return MktPotential - MktVolume; }
  double PercentFloat() const;  // As a fraction.
  double PerCapita() const;
  double VolumePerSize() const;
  double SizePerCapita() const;
};

// Of the model as it stands: nothing is recalculated.
MarketTotals CalcMktTotals(const Model& model);

// False, after a message, when the totals have a fault. In Balance mode it also notes the volume in the header.
bool CheckMarket(Model& model, Feedback& feedback);

// The scripts a year of a sector's people.
inline double Potential(const Sector& sector) { return double{sector.PCE} * sector.CurPop; }

// The part of a facility's observed volume that comes from the modelled market.
inline double ObservedTradeAreaVolume(const Facility& facility) { return facility.Draw / 100.0 * facility.ObsVol; }

}  // namespace tarvo
