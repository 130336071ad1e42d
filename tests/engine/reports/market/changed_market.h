// A Tactics market in which a store has opened, one has closed and a sector has grown.
#pragma once

#include "engine/calc/market.h"
#include "support/engine/market.h"

namespace tarvo {

// Everything stands on one spot, so the open stores share each sector by size: a quarter, a half and a quarter.
//
//   store      size  observed  draw  modelled  forecast      sector  people       potential  float
//   1 Acme    1,000    10,000    80    12,000    15,000      1       1,000           10,000    20%
//   2 Bolt    2,000    12,000   100    24,000    24,000      2       3,000 -> 4,000  40,000
//   3 Acme    1,000       new    50    12,000    24,000      3.5     nobody
//   4 Gone    1,000     5,000   100    closed
//   5 Never   1,000      none   100    closed
inline Market ChangedMarket() {
  Market market;
  market.ModelMode = Mode::Tactics;
  market.ModelHdr.MarketMonths = 34;  // January 2012.
  for (const char* chain : {"Acme", "Bolt", "Acme", "Gone", "Never"}) market.Store(0, 0, chain);
  Table<Facility>& stores = market.Facilities;
  stores[1].Draw = 80;
  stores[1].XStreet = "Elm & 5th";
  stores[2].TotalArea = 2000;
  stores[2].ObsVol = 12000;
  stores[3].Extra.Chain = " Acme";
  stores[3].ObsVol = 0;
  stores[3].Draw = 50;
  stores[4].ObsVol = 5000;
  stores[5].ObsVol = 0;
  stores[4].Closed = stores[5].Closed = true;

  market.Area(0, 0, 1000).FloatPct = 20;
  market.Area(0, 0, 3000).CurPop = 4000;
  market.Area(0, 0, 0).Key = 350;

  NoFeedback silent;
  CalcMkt(market, silent);
  return market;
}

}  // namespace tarvo
