#include "support/engine/repeated_keys.h"
#include "engine/base/number_text.h"
#include "engine/model/model_file.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// The grids' store refuses a key given twice; the reader keeps all of the model, and names every such key at once.
TEST(RepeatedKeys, EveryKeyGivenTwiceIsNamedInOneMessageAndTheModelIsRead) {
  Model town = SampleModel("town.bal");
  ASSERT_GE(town.Barriers.size(), 2);
  town.Facilities[2].Key = town.Facilities[3].Key = town.Facilities[5].Key = 99'999;
  town.Sectors[1].Key = town.Sectors[4].Key = 150;
  town.Sectors[2].Key = town.Sectors[3].Key = 250;
  town.Barriers[2].Key = town.Barriers[1].Key;

  RecordedFeedback feedback;
  const std::optional<Model> read = DecodeModel(EncodeModel(town), feedback);
  ASSERT_TRUE(read);
  EXPECT_THAT(
      feedback.messages,  // The town's sister pairs name stores that now have other keys.
      testing::Contains("The file gives one map key to more than one record.  Facility key 999.99: facilities 2, 3 "
                        "and 5.  Sector key 1.5: sectors 1 and 4.  Sector key 2.5: sectors 2 and 3.  Barrier key " +
                        KeyText(town.Barriers[1].Key) +
                        ": barriers 1 and 2.  A key names one record: until each of these has a key of its own, its "
                        "grid cannot be stored."));
  EXPECT_TRUE(read->Facilities == town.Facilities);
  EXPECT_TRUE(read->Sectors == town.Sectors);
  EXPECT_TRUE(read->Barriers == town.Barriers);
}

// Past a dozen, the keys are counted, so that the message fits its window.
TEST(RepeatedKeys, SoManyKeysGivenTwiceAreCountedPastTheFirstDozen) {
  Market market;
  for (const int x : OneTo(40)) market.Area(x, 1).Key = 100 * ((x + 1) / 2);  // 1, 1, 2, 2, ... 20, 20.
  market.Store(1, 1);
  StampHeader(market.ModelHdr, market.ModelMode);
  RecordedFeedback feedback;
  ASSERT_TRUE(DecodeModel(EncodeModel(market), feedback));
  ASSERT_EQ(feedback.messages.size(), 1);
  const QString& message = feedback.messages[0];
  EXPECT_THAT(message, HasText("Sector key 12: sectors 23 and 24.  And 8 keys more.  A key names one record"));
  EXPECT_THAT(message, testing::Not(HasText("Sector key 13:")));
}

TEST(RepeatedKeys, WhatAnEarlierImportWroteOpensWithAllItHeld) {
  for (const RepeatedKeyModel& written : RepeatedKeyModels()) {
    SCOPED_TRACE(written.name.toStdString());
    RecordedFeedback feedback;
    const std::optional<Model> read = DecodeModel(written.File(), feedback);
    ASSERT_TRUE(read);
    EXPECT_THAT(feedback.messages, ElementsAre(written.named));
    EXPECT_TRUE(read->Facilities == written.model.Facilities);
    EXPECT_TRUE(read->Sectors == written.model.Sectors);
    EXPECT_TRUE(read->Barriers == written.model.Barriers);
    EXPECT_TRUE(read->CurveOverrides == written.model.CurveOverrides);
    EXPECT_TRUE(read->CorrelationSets == written.model.CorrelationSets);
    EXPECT_EQ(read->ModelHistory, written.model.ModelHistory);
  }
}

// A calculation works by record, whatever the keys; a search by key finds the first record, as the reports' prompts
// have it.
TEST(RepeatedKeys, AModelWithAKeyGivenTwiceCalculatesEveryRecord) {
  for (const RepeatedKeyModel& written : RepeatedKeyModels()) {
    SCOPED_TRACE(written.name.toStdString());
    const Model model = Calculated(written.model);
    ASSERT_TRUE(model.ModelComputed);
    for (const float volume : model.FacVolume) EXPECT_GT(volume, 0);
    EXPECT_EQ(model.FindFacility(100), 1);
    EXPECT_EQ(model.FindSector(200), 2);
  }
  const Model stores = Calculated(RepeatedKeyModels()[0].model);
  EXPECT_NE(stores.FacVolume[1], stores.FacVolume[2]);  // Two stores in two places, whatever their keys.
}

}  // namespace
}  // namespace tarvo
