/*
 * Follows a neighborhood from its sectors to the printed report. NeighborhoodOf gathers each
 * store's volume and share in the chosen sectors, FacilitiesAboveCutoff picks the stores to list,
 * and RptNeighborhood lays them out. All three must see the same calculated market, since stores
 * are passed on as indexes into it.
 */
#include "engine/analysis/nbhd_selection.h"
#include "engine/calc/market.h"
#include "engine/reports/frame/neighborhood_report.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// Stores 1 and 2 share sectors 1 and 2 equally; 3 and 4 are closed, and 4 never traded. No store reaches sector 3.
Market SmallTown(Mode mode) {
  // Sector 1 floats 20% of its 10,000 scripts and leaves each store 4,000; sector 2 gives each
  // 5,000. At a draw of 80, store 1 therefore projects 9,000 / 0.80 = 11,250.
  Market market;
  market.ModelMode = mode;
  market.Store(0, 0).Draw = 80;
  market.Store(0, 0, "Bell").Radius = 2;
  market.Store(0, 0, "Gone").Closed = true;
  market.Store(0, 0, "Planned").Closed = true;
  market.Facilities[4].ObsVol = 0;
  market.Area(0, 1).FloatPct = 20;
  market.Area(1, 0);
  market.Area(500, 500);
  NoFeedback silent;
  CalcMkt(market, silent);
  return market;
}

TEST(Neighborhood, SumsTheSharesButAveragesTheVolumes) {
  const Market market = SmallTown(Mode::Tactics);
  NoFeedback silent;
  // Sector 3 adds nothing, not even to the base of the shares: 4,000 is still 40.00%. The
  // neighborhood draw is 4,000 / 11,250, or 36.
  const Neighborhood volumes = NeighborhoodOf(market, {1, 3}, silent).value();
  const Members listed = FacilitiesAboveCutoff(market, volumes, {1, 2, 3, 4}, 2.5f);

  EXPECT_EQ(SheetText(RptNeighborhood(market, volumes, listed, "1,3", 2.5f)),
            R"(||||NEIGHBORHOOD VOLUME AND MARKET SHARE||||||||Mar 2009

Facility|||Nbhd|Nbhd|Nbhd|Proj|Vol/||||Total||T.A.
Map Key||Name|Share|Vol|Draw|Volume|SqFt|Draw|Curve|Radius|Area|Image|Diff


1||Acme|40.00|4,000|36|11,250|11.25|80|50.00|2.00|1,000|100|1,000
2||Bell|40.00|4,000|44|9,000|9.00|100|50.00|2.00|1,000|100|-1,000

||Total/Average|80.00|4,000|||10.13||50.00||1,000|100|0

Neighborhood = 1,3
Market Share Cutoff is 2.5)");
}

TEST(Neighborhood, WithoutACutoffListsRepeatsAndClosedStoresThatTraded) {
  const Market market = SmallTown(Mode::Balance);
  NoFeedback silent;
  const Neighborhood volumes = NeighborhoodOf(market, {1}, silent).value();
  // Store 3 is closed but has an observed volume, so a cutoff of 0 keeps it, while store 4 has
  // none and drops out. The last of the six entries lands on row 12.
  const Members listed = FacilitiesAboveCutoff(market, volumes, {3, 4, 1, 1, 1, 1, 1}, 0);
  EXPECT_EQ(listed, (Members{3, 1, 1, 1, 1, 1}));

  const Sheet sheet = RptNeighborhood(market, volumes, listed, "1", 0);
  EXPECT_EQ(RowText(sheet, 12), "1||Acme|40.00|4,000|40|10,000|10.00|80|50.00|2.00|1,000|100");
  EXPECT_EQ(RowText(sheet, sheet.Rows()), "Neighborhood = 1");
}

}  // namespace
}  // namespace tarvo
