/*
 * Takes the create sub-model command through its chain of dialogs, then reads the written file
 * back to see what was kept. Choosing makes the reply for the facility dialog, and Balanced
 * supplies a market whose volumes can be worked out by hand. The file holds a model of its own, so
 * the open one is checked separately for being unchanged.
 */
#include "engine/calc/market.h"
#include "engine/model/model_file.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;

// A balanced and fitted market: in each of two sectors store 1 draws 6,000 scripts and store 2 draws 2,000.
Market Balanced() {
  Market market;
  market.Store(3, 1).ObsVol = 12000;
  market.Store(1, 5).ObsVol = 4000;
  market.Area(1, 1).FloatPct = 20;
  market.Area(1, 1).FloatPct = 20;
  return market;
}

// The values are the numbers at the end of the OptFac_ control names, so their order matters.
enum Option { kAll, kSelected, kByShare, kByVolume };

Reply Choosing(Driver& app, Option option, const QString& text = {}) {
  // The reply runs later, when the dialog is open, so it copies the option and text. The Driver is
  // held by reference and must outlive it.
  return [=, &app](QDialog&) {
    app.Click(QString("OptFac_%1").arg(option));
    if (option != kAll) app.Type("txtSubFac", text);
    app.Click("cmdNext");
  };
}

TEST(CreateSubModel, TurnsTheStoresLeftOutIntoFloatAndLeavesTheOpenModelAlone) {
  // Three ways to keep store 1 alone: by its key, given twice but counted once; by a share that
  // store 2 does not reach; and by a volume just above store 2's 2,000.
  const std::pair<Option, QString> waysToStore1[] = {{kSelected, "1,1"}, {kByShare, "60"}, {kByVolume, "2001"}};
  for (const auto& [option, text] : waysToStore1) {
    Driver app;
    app.Load(Balanced());
    app.Run("mnuFCreateSub", {No(), Enter("2,2"), Choosing(app, option, text), Enter(app.Path("s.bal"))});
    EXPECT_THAT(app.TakeMessages(), testing::Not(Contains(HasText("The model is not"))));

    NoFeedback nobody;
    Model sub = ReadData(app.Path("s.bal"), nobody).value();
    CalcMkt(sub, nobody);
    ASSERT_EQ(sub.NumSec(), 1);
    EXPECT_THAT(sub.FacVolume, ElementsAre(FloatEq(6000)));
    // One sector of two is left, so 6,000 of the store's 12,000 scripts remain and its draw
    // halves. Store 2's 2,000 of the sector's 10,000 scripts add 20 points to the float of 20.
    EXPECT_FLOAT_EQ(sub.Facilities[1].Draw, 50);
    EXPECT_FLOAT_EQ(sub.Sectors[1].FloatPct, 40);
    EXPECT_EQ(app.Data().Facilities[1].Draw, 100);
    EXPECT_EQ(app.Data().Sectors[2].FloatPct, 20);
  }
}

TEST(CreateSubModel, WarnsOfAnUncalibratedModelAndAsksWhatToKeep) {
  Driver app;
  app.Open("town.bal");
  app.Data().Sectors[1].FloatPct = 100;
  app.Run("mnuFCreateSub", {No(), Enter("*"), Choosing(app, kAll), No(), Yes(), Enter(app.Path("s.bal"))});
  EXPECT_THAT(app.TakeMessages().mid(0, 2), ElementsAre("The model is not balanced", "The model is not fit"));

  NoFeedback nobody;
  const Model sub = ReadData(app.Path("s.bal"), nobody).value();
  EXPECT_EQ(sub.NumFac(), 40);
  EXPECT_TRUE(sub.ImageOverrides.empty());
  EXPECT_EQ(sub.CorrelationSets, app.Data().CorrelationSets);
}

TEST(CreateSubModel, TheDialogHoldsOutForAUsableChoice) {
  Driver app;
  app.Load(Balanced());
  // One reply makes four unusable choices in the same dialog, which must stay open after each with
  // a message.
  const Reply fumbling = [&](QDialog& dialog) {
    app.Click("cmdNext");
    Choosing(app, kByShare, "ten")(dialog);
    Choosing(app, kSelected)(dialog);
    Choosing(app, kSelected, "&FGx")(dialog);
  };
  app.Run("mnuFCreateSub", {No(), Enter("*"), fumbling, Retry(), Cancel()});
  EXPECT_THAT(app.TakeMessages().mid(2),
              ElementsAre(HasText("You must choose a facility option"), " The MS Cutoff must be numeric - not ten",
                          HasText("You must enter selected"), "&FGx is not a valid facilty designation"));
}

}  // namespace
}  // namespace tarvo
