// The program with the Graphics menu, on a market small enough to work out by hand.
#pragma once

#include "desktop/graphs/graph.h"
#include "desktop/graphs/graph_commands.h"
#include "support/desktop/chain_reply.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"

namespace tarvo {

// Three like stores in one place, two of Acme and one of Best. Of the potential of 100,000 a tenth floats, so the
// model gives each 30,000; their observed volumes are 10,000, 20,000 and 60,000.
class GraphFixture : public testing::Test {
 protected:
  GraphFixture() {
    for (const auto& [chain, volume] : {std::pair("Acme", 10000), {"Acme", 20000}, {"Best", 60000}}) {
      Facility& store = market.Store(1, 1, chain);
      store.ObsVol = volume;
      store.ScriptCnt = 253;
      store.AvgScript = 15;
    }
    Sector& sector = market.Area(1, 2, 10000);
    sector.FloatPct = sector.BaseFloat = 10;
    app.Load(market);
  }

  void LoadAsTactics() {
    market.ModelMode = Mode::Tactics;
    market.ModelHdr.MarketMonths = 32;  // November 2011.
    app.Load(market);
  }

  void Draw(const QString& menuItem) { app.Run(menuItem, {UseAllChains()}); }
  static Graph& GraphNamed(const QString& name = "Graph1") { return User::Find<Graph>(name); }
  static const GraphSettings& Shown(const QString& name = "Graph1") { return GraphNamed(name).Settings(); }

  Market market;
  Driver app{BindGraphs};
};

}  // namespace tarvo
