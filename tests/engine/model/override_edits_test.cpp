/*
 * Checks how typed override lines become sorted entries with keys in hundredths, and how a
 * facility's overrides and sister pairs are copied to another key while the model's maxima leave
 * room.
 */
#include "engine/model/override_groups.h"
#include "engine/model/replacement.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(OverrideGroups, RefusesWhatNamesNoGroupAndKeepsKeysThatNameNoRecord) {
  Market market;
  market.Store(1, 1);
  for (const QString text : {"&FG0", "&FG3x", "&FG123", "&SG1"}) {
    // The sound first line shows that the error carries the number of the line at fault.
    const auto entries = ExpandOverrides(market, {{"1", "1", 5}, {text, "1", 5}}, 10);
    ASSERT_FALSE(entries);
    EXPECT_EQ(entries.error().line, 2);
    EXPECT_EQ(entries.error().text, "Not a valid facility id or facility group name");
  }
  // No record has these keys, yet they are kept: 12.5 becomes 1250, and facility 900 is sorted
  // before 1000.
  EXPECT_TRUE(ExpandOverrides(market, {{"10", "2", 5}, {"9", "12.5", 0}}, 2) ==
              (Table<OverrideEntry>{{900, 1250, 0}, {1000, 200, 5}}));
}

TEST(Replacement, CopiesWhatFitsAndReportsEachThatDoesNot) {
  Market market;
  market.ImageOverrides = {{100, 100, 5}, {200, 100, 6}, {100, 200, 7}, {100, 300, 8}};
  market.ModelHdr.MaxImageOvr = 5;
  market.SisterPairs = {{.Key = 100, .Fac1 = 100, .Fac2 = 200}};
  market.ModelHdr.MaxSister = 1;
  RecordedFeedback feedback;
  // Facility 100 has three overrides and there is room for one more: the first is copied, the
  // other two give a message each, and the result is still true.
  EXPECT_TRUE(CopyOverrides(market, 100, 110, feedback));
  EXPECT_FALSE(CopySisPairs(market, 100, 110, feedback));
  EXPECT_TRUE(market.ImageOverrides[5] == (OverrideEntry{110, 100, 5}));
  const QString full = "Image overrides were not created because the image override max is too low";
  EXPECT_THAT(feedback.messages,
              testing::ElementsAre(full, full, "Sister pairs were not created because the sister pair max is too low"));
}

}  // namespace
}  // namespace tarvo
