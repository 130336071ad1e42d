/*
 * Checks how the chain picker turns the moved chains into a result, how it may be closed and when
 * it refuses. Replies are queued in the order of the calls that will use them, so each AskChains
 * or SelectChains takes the next one.
 */
#include "desktop/questions/chain_question.h"

#include "support/desktop/chain_reply.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChainQuestion : public testing::Test {
 protected:
  ChainQuestion() {
    for (const char* chain : {"Alpha", "Beta", " Alpha ", "beta"}) market.Store(1, 1, chain);
  }

  Market market;
  User user;
};

TEST_F(ChainQuestion, GivesTheMovedChainsInTheOrderOfTheMarketAndStartsAfreshEachTime) {
  user.Expect({UseChains({"beta", "Alpha"}), UseAllChains()});
  // The chains were moved as beta, Alpha, but the first Alpha store stands before the beta store
  // in the market.
  EXPECT_THAT(AskChains(market), ElementsAre("Alpha", "beta"));
  EXPECT_THAT(AskChains(market), ElementsAre("*"));
}

TEST_F(ChainQuestion, OnlyItsButtonClosesIt) {
  user.Expect({[](QDialog& picker) {
    QTest::keyClick(&picker, Qt::Key_Escape);
    // Neither Escape nor closing the window may end the picker; the reply has to use its button
    // afterwards, or SelectChains would not return.
    picker.close();
    EXPECT_TRUE(picker.isVisible());
    UseAllChains()(picker);
  }});
  EXPECT_TRUE(SelectChains(market));
}

TEST_F(ChainQuestion, MovingNothingGivesUpSilentlyAndAClosedMarketIsRefused) {
  user.Expect({UseChains({}), UseAllChains()});
  EXPECT_FALSE(SelectChains(market));
  EXPECT_THAT(user.TakeMessages(), IsEmpty());

  // All four stores are closed, since one open store would be enough to report on.
  for (Facility& facility : market.Facilities) facility.Closed = true;
  EXPECT_FALSE(SelectChains(market));
  EXPECT_THAT(user.TakeMessages(), ElementsAre(" There are no open stores to report"));
}

}  // namespace
}  // namespace tarvo
