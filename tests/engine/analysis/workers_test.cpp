// Worker threads change no result: sites and tactics come out the same to the bit on one thread and on eight.
#include "support/engine/workers.h"
#include "engine/analysis/site_search.h"
#include "engine/analysis/what_if.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// Every site of the search and every tactic's line, in their order: a curve from a chain, so sites differ in it too.
// Coordinates are kept as singles, which tells the order of the sites well enough.
Table<float> SearchAndTacticFigures(const Model& model, float spacing) {
  const SiteSearch search{.MultiLocSpacing = spacing,
                          .MultiLocDraw = 90,
                          .MultiLocImage = {.fixed = 100},
                          .MultiLocCurve = {.chain = model.Facilities[1].Extra.Chain, .addend = 2},
                          .MultiLocRadius = 2,
                          .MultiLocSize = 10000};
  RecordedFeedback feedback;
  Table<float> figures;
  const auto sites = SearchSites(model, search, feedback).value();
  for (const TestSite& site : sites) {
    for (const double figure : {site.location.x, site.location.y, double{site.curve.value}, double{site.volume}})
      figures.Append(figure);
  }
  WhatIfRequest request{.fac = 2};
  for (const int step : OneTo(20)) {
    Tactic tactic = TacticOf(model, 2);
    tactic.size *= 0.5f + step * 0.1f;
    tactic.curve += step - 10;
    request.tactics.Append(tactic);
  }
  for (const WhatIf::Line& line : CompareTactics(model, request).lines) {
    for (const float figure : {line.volume, line.perArea, line.marketShare}) figures.Append(figure);
  }
  return figures;
}

void ExpectSameOnOneAndEight(const Model& model, float spacing) {
  const Model calculated = Calculated(model);
  const auto one = WithWorkers(1, [&] { return SearchAndTacticFigures(calculated, spacing); });
  const auto eight = WithWorkers(8, [&] { return SearchAndTacticFigures(calculated, spacing); });
  ASSERT_GT(one.size(), 100);
  EXPECT_EQ(FirstBitDifference(AllOf(one), AllOf(eight)), "");
}

TEST(Workers, TryTheSameSitesAndTactics) { ExpectSameOnOneAndEight(SampleModel("town.p1"), 0.2f); }

TEST(WorkersOnMetro, TryTheSameSitesAndTactics) { ExpectSameOnOneAndEight(Metro(), 4); }

}  // namespace
}  // namespace tarvo
