/*
 * Opens the maps of the display menu on a Balance and a Tactics sample and checks that each one
 * draws something and closes again. A second test follows a sector group from clicks on the map,
 * through a save, to a report that selects by it.
 */
#include "desktop/features/features.h"
#include "engine/maps/nodes.h"
#include "support/desktop/driver.h"
#include "support/desktop/picture_user.h"
#include "support/engine/sheet_text.h"

namespace tarvo {
namespace {

using testing::IsEmpty;

TEST(DisplayMenu, EveryMapOpensOnBothSamples) {
  Driver app(BindFeatures);
  const QList<Reply> streets{app.Clicking("cmdContinue"), app.Clicking("cmdSave")};
  const std::pair<QString, const char*> maps[] = {
      {"mnuDisplayPath", "FrmDP"},    {"mnuDisplayPathwMap", "FrmDP"},   {"mnuDisplayMktShr", "FrmDMS"},
      {"mnuDisplayMSwMap", "FrmDMS"}, {"mnuDisplayCross", "FrmDCO"},     {"mnuDisplayOver", "FrmDO"},
      {"mnuDisplayGroups", "FrmDG"},  {"mnuDisplayGroupswMap", "FrmDG"},
  };
  for (const char* sample : {"town.bal", "town.p1"}) {
    app.Open(sample);
    for (const auto& [item, window] : maps) {
      SCOPED_TRACE(item.toStdString());
      app.TakeMessages();
      app.Run(item, item.endsWith("wMap") ? streets : QList<Reply>());
      ASSERT_TRUE(app.IsShown(window));
      PictureUser::FitSmallScreen();
      EXPECT_EQ(app.IsShown("cmdMap"), item.endsWith("wMap"));
      // An open window could still be blank; this many pixels of one green show that the map was
      // drawn.
      EXPECT_GT(PictureUser::PixelsOf(0x008000), 1000);
      app.Click("cmdExit");
      EXPECT_FALSE(app.IsShown(window));
      EXPECT_THAT(app.TakeMessages(), IsEmpty());
    }
  }
}

TEST(DisplayMenu, AGroupClickedTogetherSurvivesASaveAndSelectsAReport) {
  Driver app(BindFeatures);
  PictureUser map(app);
  app.Open("town.bal");
  app.Run("mnuDisplayGroups");
  app.Click("optSector");
  app.Choose("CmbGrp", 40);
  app.Click("cmdAddItem");
  // Clicked out of order on purpose: the group is stored sorted, with neighbours joined, so 10, 5,
  // 6 becomes "5-6,10".
  for (const int sec : {10, 5, 6}) map.Click(NodeOf(app.Data().Sectors[sec]));
  app.Click("cmdExit", {Yes()});
  app.Run("mnuFSaveAs", {Enter(app.Sample("grouped.bal"))});

  app.Open("grouped.bal");
  EXPECT_EQ(app.Data().SectorGroups[40], "5-6,10");
  app.Run("mnuRptSectorSummary", {Enter("5,6,10")});
  const Sheet byKeys = app.Report();
  // "&SG40" stands for group 40 and must give the same sheet as its three sectors typed in.
  app.Run("mnuRptSectorSummary", {Enter("&SG40")});
  EXPECT_EQ(SheetText(app.Report()), SheetText(byKeys));
}

}  // namespace
}  // namespace tarvo
