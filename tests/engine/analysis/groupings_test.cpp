/*
 * Checks how facilities are grouped by chain and sectors by tract number, on small markets built
 * in code. Groups hold member numbers that count from 1 in the order added.
 */
#include "engine/analysis/chains.h"
#include "engine/analysis/selections.h"
#include "engine/analysis/tracts.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

Market FourStores() {
  Market market;
  market.Store(0, 0, "Bell").Closed = true;
  market.Store(0, 0, "Acme");
  market.Store(0, 0, " Bell");
  market.Store(0, 0, "ACME");
  return market;
}

TEST(Chains, StandInOrderOfFirstAppearanceAmongTheFacilitiesGiven) {
  const Market market = FourStores();
  // Leading spaces are dropped before names are compared but case counts, so " Bell" joins Bell
  // while ACME stands apart from Acme.
  EXPECT_THAT(
      GroupByChain(market, AllFacilities(market)).Chains,
      ElementsAre(FieldsAre("Bell", Members{1, 3}), FieldsAre("Acme", Members{2}), FieldsAre("ACME", Members{4})));
  // With store 1 closed, Acme comes first and Bell second; the facility left out gets 0.
  EXPECT_THAT(GroupByChain(market, OpenFacilities(market)).FacChain, ElementsAre(0, 1, 2, 3));
}

TEST(Chains, NamedOnesKeepTheirPlacesAndTheRestIsPooledOnNeed) {
  const Market market = FourStores();
  EXPECT_THAT(
      GroupByNamedChains(market, AllFacilities(market), {"Zed", " Acme"}, "Other").Chains,
      ElementsAre(FieldsAre("Zed", IsEmpty()), FieldsAre("Acme", Members{2}), FieldsAre("Other", Members{1, 3, 4})));
  // Store 2 is in the named chain, so no Other group is added.
  EXPECT_EQ(GroupByNamedChains(market, {2}, {"Acme"}, "Other").Chains.size(), 1);
}

TEST(Tracts, GatherEqualNumbersInAscendingOrder) {
  Market market;
  for (const float tract : {12.01f, 3.5f, 12.01f, 0.0f, 12.02f}) market.Area(0, 0).Tract = tract;
  EXPECT_THAT(GroupByTract(market), ElementsAre(FieldsAre(0, Members{4}), FieldsAre(3.5f, Members{2}),
                                                FieldsAre(12.01f, Members{1, 3}), FieldsAre(12.02f, Members{5})));
}

}  // namespace
}  // namespace tarvo
