/*
 * Checks how stores are grouped into chains and how the figures of each chain are added up,
 * divided and sorted. ChainEntries turns a choice of names into a table of chains with a chain
 * number for each store, and the statistics take that table together with the market. The
 * fixture's Of runs both steps and joins the lines into one string, so a single comparison covers
 * names, values and order. Observed volumes drive balance mode, while tactics mode adds the
 * modelled ones as a second share.
 */
#include "engine/analysis/chain_statistics.h"

#include "engine/analysis/chain_selection.h"
#include "engine/base/number_text.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;

// Names are trimmed but keep their case, and a blank name is a chain of its own. Chains follow
// their first open store: with store 1 closed, Beta comes before Alpha, yet the closed store still
// gets Alpha's number.
TEST(ChainEntries, FollowTheChoice) {
  const struct {
    QStringList chains;
    bool firstClosed;
    QStringList chosen, entries;
    Table<int> chainOfStore;
  } cases[] = {
      {{"Alpha", "Beta", " Alpha "}, false, {"*"}, {"Alpha", "Beta"}, {1, 2, 1}},
      {{"Alpha", "Beta", " Alpha "}, true, {"*"}, {"Beta", "Alpha"}, {2, 1, 2}},
      {{"Alpha", "Beta", " Alpha "}, false, {"Beta"}, {"Beta", "Others"}, {2, 1, 2}},
      {{"Alpha", "Beta", " Alpha "}, false, {"Alpha", "Beta"}, {"Alpha", "Beta", "Others"}, {1, 2, 1}},
      {{"Alpha", "alpha", ""}, false, {"Alpha", "alpha", ""}, {"Alpha", "alpha", ""}, {1, 2, 3}},
  };
  for (const auto& test : cases) {
    Market market;
    for (const QString& chain : test.chains) market.Store(1, 1, chain);
    market.Facilities[1].Closed = test.firstClosed;
    const ChainTable table = ChainEntries(market, test.chosen).value();
    QStringList names;
    for (const Chain& chain : table.Chains) names << chain.Name;
    EXPECT_EQ(names, test.entries);
    EXPECT_EQ(table.FacChain, test.chainOfStore);
  }
}

// The potential is 100,000 at the field date, with a tenth of it floating, and now 125,000 with a fifth.
class ChainStatistics : public testing::Test {
 protected:
  ChainStatistics() {
    Add("A", 10000, 50, 100, 20, 80, 6000);
    Add("A", 5000, 100, 300, 10, 100, 9000).VolumeMode = VolumeKind::Market;
    Add("B", 20000, 80, 200, 40, 120, 12000).VolumeMode = VolumeKind::Market;
    Add("B", 15000, 100, 900, 90, 300, 7000).Closed = true;
    Add("C", 0, 100, 50, 10, 90, 30000);
    Sector& sector = market.Area(1, 1, 10000);
    sector.BaseFloat = 10;
    sector.CurPop = 12500;
    sector.FloatPct = 20;
  }

  Facility& Add(const QString& chain, float obsVol, float draw, std::int16_t scripts, float cost, float image,
                float volume) {
    Facility& store = market.Store(1, 1, chain);
    std::tie(store.ObsVol, store.Draw, store.ScriptCnt, store.AvgScript, store.Image) =
        std::tuple(obsVol, draw, scripts, cost, image);
    // The volumes are matched to the stores by position, so each store appends exactly one.
    market.FacVolume.Append(volume);
    return store;
  }

  static QString Text(const ChainFigure& figure) { return figure.chain + " " + FixedText(figure.value, 2); }
  static QString Text(const ChainShare& share) {
    return share.chain + " " + FixedText(share.chMktShrBal, 1) + " " + FixedText(share.chMktShrTac, 1);
  }

  QString Of(auto statistic, const QStringList& chosen = {"*"}) const {
    QStringList texts;
    for (const auto& line : statistic(market, ChainEntries(market, chosen).value())) texts << Text(line);
    return texts.join(", ");
  }

  Market market;
};

TEST_F(ChainStatistics, CountOpenStoresAndKeepTheOrderOfEqualFigures) {
  // Chain A has 100 x 20 + 300 x 10 = 5,000. The 900 scripts of the closed store in B are left
  // out.
  EXPECT_EQ(Of(CalcChnTotScript), "B 8000.00, A 5000.00, C 500.00");
  // The average is weighted by scripts: A has 5,000 / 400 = 12.50, not the 15 midway between its
  // two stores.
  EXPECT_EQ(Of(CalcChnAvgScript), "B 40.00, A 12.50, C 10.00");
  EXPECT_EQ(Of(CalcChnScriptCnt), "A 400.00, B 200.00, C 50.00");
  // A and C tie at 90, and A stays first because its entry comes first.
  EXPECT_EQ(Of(CalcChnImage), "B 120.00, A 90.00, C 90.00");
  EXPECT_EQ(Of(CalcChnImage, {"C"}), "Others 100.00, C 90.00");
}

TEST_F(ChainStatistics, AFigureWithoutADivisorIsZero) {
  // C has no observed volume to divide by, and Others has no stores. A has 5,000 / 15,000 = 0.33.
  EXPECT_EQ(Of(CalcChnRxDist, {"A", "B", "C"}), "B 0.40, A 0.33, C 0.00, Others 0.00");

  for (Facility& store : market.Facilities) store.SalesArea = store.TotalArea = 0;
  EXPECT_EQ(Of(CalcChnVolPer), "A 0.00, B 0.00, C 0.00");

  market.ModelMode = Mode::Tactics;
  market.Sectors[1].BasePop = 0;
  market.FacVolume = Table<float>(5);
  for (Facility& store : market.Facilities) store.ObsVol = 0;
  EXPECT_EQ(Of(CalcChnFVsel, {"A"}), "A 0.0 0.0, Others 0.0 0.0");
  // Without people at the field date the first float is 0 too, while the present float keeps its
  // 20 percent.
  EXPECT_EQ(Of(CalcChnMSsel, {"A"}), "A 0.0 0.0, Others 0.0 0.0, Float 0.0 20.0");
}

TEST_F(ChainStatistics, InBalanceModeVolumesAreObservedAndSharesTakeInClosedStores) {
  EXPECT_EQ(Of(CalcChnVolPer), "B 20.00, A 7.50, C 0.00");
  // B counts its closed store here: 35,000 of 50,000 is 70 percent.
  EXPECT_EQ(Of(CalcChnFVsel), "B 70.0 0.0, A 30.0 0.0, C 0.0 0.0");
  // Each observed volume is cut to its draw and set against the present potential: A has (5,000 +
  // 5,000) / 125,000 = 8 percent. The float stays last although it exceeds A.
  EXPECT_EQ(Of(CalcChnMSsel), "B 24.8 0.0, A 8.0 0.0, C 0.0 0.0, Float 20.0 0.0");
}

// The stores' volumes are 12,000 and 9,000 for A, 16,000 for B and 30,000 for C.
TEST_F(ChainStatistics, InTacticsModeTheModelledVolumesDecideTheOrder) {
  market.ModelMode = Mode::Tactics;
  EXPECT_EQ(Of(CalcChnVolPer), "C 30.00, B 16.00, A 10.50");
  // Order follows the second share. The total is 67,000, without the closed store, so C has 30,000
  // / 67,000 = 44.8 percent.
  EXPECT_EQ(Of(CalcChnFVsel), "C 0.0 44.8, A 30.0 31.3, B 70.0 23.9");
  // The first share is now taken of the 100,000 at the field date, the second of the present
  // 125,000: A has 10,000 and then 6,000 + 9,000.
  EXPECT_EQ(Of(CalcChnMSsel), "C 0.0 24.0, A 10.0 12.0, B 31.0 9.6, Float 10.0 20.0");
}

TEST_F(ChainStatistics, ATokenVolumeCountsOnlyInTheTotal) {
  for (Facility& store : market.Facilities) store.ObsVol = 0.1f;
  market.Facilities[5].ObsVol = 0.6f;
  // The total is 4 x 0.1 + 0.6 = 1, so C has 60 percent, while A and B show 0 instead of 20 each.
  EXPECT_EQ(Of(CalcChnFVsel), "C 60.0 0.0, A 0.0 0.0, B 0.0 0.0");
}

TEST(FacilityPerformance, IsTheMeanOfFiveIndexes) {
  Market market;
  market.Store(1, 1, "A").OTC = 3;
  market.Store(1, 1, "B").HBC = 3;
  EXPECT_THAT(CalcFacPerformance(market), Each(FloatEq(100)));

  // Four of the indexes become 150 and 50, whatever the images; a closed store still sets the standard.
  market.Facilities[1].ObsVol = 30000;
  market.Facilities[2].Image = 200;
  market.Facilities[2].Closed = true;
  // The means are (4 x 150 + 100) / 5 = 140 and (4 x 50 + 100) / 5 = 60.
  EXPECT_THAT(CalcFacPerformance(market), ElementsAre(FloatEq(140), FloatEq(60)));
  const ChainFigures chains = CalcChnFacImage(market, ChainEntries(market, {"*"}).value());
  EXPECT_DOUBLE_EQ(chains[0].value, 140);
  // The closed store has an index of its own but adds nothing to its chain.
  EXPECT_DOUBLE_EQ(chains[1].value, 0);

  market.Facilities[1].ObsVol = 10000;
  for (Facility& store : market.Facilities) store.SalesArea = store.TotalArea = 1;
  // With sizes of 1 the mean falls to 60, as three indexes of 100 and two of 0 give.
  EXPECT_THAT(CalcFacPerformance(market), Each(FloatEq(60)));
}

}  // namespace
}  // namespace tarvo
