/*
 * Renders the chain summary of a small market as text and compares it with expected figures, once
 * with the change columns and once without, through a helper that groups, totals and formats in
 * that order.
 */
#include "engine/reports/market/chain_summary.h"

#include "changed_market.h"
#include "engine/analysis/selections.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

Sheet Summary(const Model& model, float lowDraw, ChainColumns columns) {
  const ChainTable chains = GroupByChain(model, TradingFacilities(model));
  return RptChainSummary(model, SummarizeChains(model, chains, lowDraw), lowDraw, columns);
}

TEST(ChainSummary, InTacticsForecastsEachChainAndSetsItAgainstTheFieldDate) {
  // Change is measured inside the trade area: store 1 goes from 80% of 10,000 to 12,000 and store
  // 3 from nothing to 12,000, so Acme gains 16,000 and its share rises from 8,000 / 40,000 = 20%
  // to 48%.
  EXPECT_EQ(SheetText(Summary(ChangedMarket(), 60, ChainColumns::WithChange)), R"(||||CHAIN SUMMARY

|Chain|# of||||-------------------------- Chain Total -------------------------|Scpt/|Avg|Market|---------Change--------
|Name|Facs|Scripts|Average|Size|Average|SqFt|Image|Share|Volume|MktShr

*|Acme|2|39,000|19,500|2,000|1,000|19.50|100|48.00|16,000|28.00
|Bolt|1|24,000|24,000|2,000|2,000|12.00|100|48.00|12,000|18.00
|Gone|0|0|0|0|0|0.00|0|0.00|-5,000|-12.50

|Totals|3|63,000||4,000||||96.00
|Averages|||21,000||1,333|15.75|100


* Chain includes facilities with draw less than 60.00)");
}

TEST(ChainSummary, InBalanceAddsUpObservedVolumesAndRoundsOnlyTheChainsImage) {
  Market market;
  // At a draw of 5 this store takes 500 from the area, so Acme's share is 10,500 / 100,000. A draw
  // equal to the limit earns no asterisk. The mean image of 100.5 shows as 101 for the chain but
  // 100 under Averages.
  market.Store(0, 0).Draw = 5;
  market.Store(0, 0).Image = 101;
  market.Area(0, 0, 10000);

  const Sheet sheet = Summary(market, 5, ChainColumns::Plain);
  EXPECT_EQ(sheet.Columns(), 10);
  EXPECT_EQ(RowText(sheet, 6), "|Acme|2|20,000|10,000|2,000|1,000|10.00|101|10.50");
  EXPECT_EQ(RowText(sheet, 9), "|Averages|||10,000||1,000|10.00|100");
  EXPECT_THAT(RowText(sheet, 12), HasText("less than 05.00"));
}

}  // namespace
}  // namespace tarvo
