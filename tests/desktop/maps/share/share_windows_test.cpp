/*
 * Works the market share, crossover and override windows on a market small enough to calculate by
 * hand, and checks their summaries, colors and refusals. The fixture loads the market and opens a
 * window by its menu command; the tests then use its controls through Driver and read the result
 * from the summary label or from pixels of the map. The windows share one MapState, so what one
 * leaves there can reach the next. The profile dialog is tested apart, with a Driver of its own.
 */
#include <QScrollArea>
#include <QScrollBar>

#include "desktop/maps/share/profile_dialog.h"
#include "desktop/maps/share/share_commands.h"
#include "desktop/maps/share/value_window.h"
#include "support/desktop/driver.h"
#include "support/desktop/picture_user.h"
#include "support/desktop/printed.h"
#include "support/desktop/screen_fit.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class SharesTest : public testing::Test {
 protected:
  // Two like stores halve sector 1, which lies between them, and what does not float of sector 2. Sector 3 is out of
  // their reach.
  SharesTest() {
    Market market;
    market.Store(9, 10).ObsVol = 1000;
    market.Store(11, 10).ObsVol = 1000;
    market.Area(10, 10);
    // Only the 20% that does not float is divided, so each store gets 10% of this sector and 50%
    // of sector 1. At 10 a head that makes 2,000 and 5,000, the 7,000 in the summaries below.
    market.Area(10, 11, 2000).FloatPct = 80;
    market.Area(10, 30, 3000).Lifestyle = "A1";
    market.Facilities[1].LifestyleWeights[1] = 200;
    market.ModelHdr.MaxDist = 5;
    app.Load(market);
    app.Work().System().SysSettings.MSCutoff = 5;
  }

  void Open(const QString& item) {
    app.Run(item);
    map.FitSmallScreen();
  }

  QString Summary() { return app.TextOf("lblSummary"); }
  Rgb SectorColor(int sec) { return map.ColorAt(NodeOf(app.Data().Sectors[sec])); }
  bool Chosen(int coloring) { return app.Find<QRadioButton>(Element("optSC", coloring)).isChecked(); }

  // Has to stand before app: members are initialized in this order, and the function given to app
  // sets the pointer. Declared after it, the nullptr here would wipe that out.
  MapState* state = nullptr;
  Driver app{[this](Workspace& work) { BindShareMaps(work, *(state = &CreateMapState(work))); }};
  PictureUser map{app};
};

TEST_F(SharesTest, AFacilityOrASectorShowsWhatReachesTheCutoff) {
  Open("mnuDisplayMktShr");
  EXPECT_EQ(map.PixelsOf(kValueColor), 0);
  app.Choose("cmbFac", 1);
  EXPECT_THAT(Summary(), HasText("cutoff: 2\nTheir part of the trade area volume: 7,000 of 7,000"));
  const QImage both = map.Shown().Image();
  // Sector 2, with its share of 10%, falls below the new cutoff, and the 5,000 of sector 1 remain.
  app.Type("txtCutoff", "20");
  EXPECT_THAT(Summary(), HasText("cutoff: 1\nTheir part of the trade area volume: 5,000 of 7,000"));
  const QImage one = map.Shown().Image();
  EXPECT_NE(one, both);
  app.Click("optVolume");
  EXPECT_NE(map.Shown().Image(), one);

  app.Type("txtCutoff", "x");
  // The bad cutoff gives way to the last good one, 20, and the choice still goes through. Choosing
  // a sector also clears the facility.
  app.Choose("cmbSec", 1);
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Market Share Cutoff must be numeric"));
  EXPECT_EQ(app.TextOf("txtCutoff"), "20");
  EXPECT_EQ(app.Find<QComboBox>("cmbFac").currentIndex(), 0);
  EXPECT_THAT(Summary(), HasText("Facilities at or above the cutoff: 2"));

  app.Click("cmdPrint", {PrintToPdf(app.Path("map.pdf"))});
  EXPECT_EQ(PrintedPages(app.Path("map.pdf")).size(), 1);
}

TEST_F(SharesTest, TheChoiceAndItsFiguresFollowEditsInTheMainWindow) {
  Open("mnuDisplayMktShr");
  app.Choose("cmbFac", 2);
  app.Focus("spfacil1");
  // Store 2 moves up to index 1, yet has to stay the chosen one. Without its rival it gets all
  // 10,000 of sector 1 and 4,000 of sector 2.
  app.Data().Facilities.Remove(1);
  app.Work().TablesChanged(DataTable::Facilities, Stale::Distances);
  app.Settle();
  app.Focus("cmbFac");
  EXPECT_EQ(app.Find<QComboBox>("cmbFac").currentText(), "2  Acme");
  EXPECT_THAT(Summary(), HasText("14,000 of 14,000"));
}

TEST_F(SharesTest, LifestyleAndThematicColorsReplaceEachOther) {
  state->ShowSelSectors = true;  // Left on by another window.
  Open("mnuDisplayMktShr");
  app.Choose("cmbFac", 1);
  EXPECT_EQ(SectorColor(3), kSectorColor);
  app.Click("optSC_2", {[&](QDialog&) {
              app.Click("cmdApply");
              app.Type("txtGT_1", "x");
              // The "x" is overwritten with 120 before the second cmdApply, so its message comes
              // on leaving the box. Boxes count from 0 and groups from 1, which makes txtGT_1
              // group 2.
              for (int box = 0; const char* limit : {"150", "120", "100"}) app.Type(Element("txtGT", box++), limit);
              app.Click("cmdApply");
            }});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("All 3 lower limits must be filled.", "The lower limit for group 2 weight must be numeric"));
  EXPECT_THAT((std::array{SectorColor(2), SectorColor(3)}), ElementsAre(0x0000FF, 0xFF0000));
  EXPECT_GT(map.PixelsOf(0x00FFFF), 0) << "No sector is cyan, but the legend has every group";

  app.Click("optSC_1", {[&](QDialog&) {
              app.Choose("CmbTheFld", 5);
              for (int box = 0; const char* people : {"5000", "4000", "2500", "10"})
                app.Type(Element("txtGT", box++), people);
              app.Click("CmdOK");
            }});
  // 3,000 people are too few for 5,000 and 4,000 but pass 2,500, the third limit.
  EXPECT_EQ(SectorColor(3), 0xFFFF00);
  EXPECT_TRUE(Chosen(1));

  app.Click("cmdLSOn", {[&](QDialog&) {
              // The limits applied before are still there. Cancelling does not bring the thematic
              // colors back but returns to the plain ones.
              EXPECT_EQ(app.TextOf("txtGT_1"), "120");
              app.Click("cmdCancel");
            }});
  EXPECT_EQ(SectorColor(3), kSectorColor);
  EXPECT_TRUE(Chosen(0));
}

TEST_F(SharesTest, TheCrossoverPicksOutTheSharedSectors) {
  Open("mnuDisplayCross");
  app.Choose("cmbFac1", 1);
  EXPECT_EQ(Summary(), "Choose two facilities.");
  app.Choose("cmbFac2", 2);
  // Just above the 10% of sector 2, so only sector 1 is shared: 5,000 / 7,000 = 71.4%.
  app.Type("txtCutoff", "11");
  EXPECT_THAT(Summary(), HasText("cutoff: 1\nTheir part of the volume of 1: 5,000 of 7,000 (71.4%)"));
  EXPECT_EQ(SectorColor(1), kSectorColor);
  EXPECT_NE(SectorColor(3), kSectorColor);
}

TEST_F(SharesTest, OverridesOpenOnTheFirstFacility) {
  app.Run("mnuDisplayOver");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("You must have overrides to display override information."));
  // Both facilities override sector 3, one by curve and one by image, so its color tells whose
  // override is on show.
  app.Data().CurveOverrides = {{100, 300, 40}};
  app.Data().ImageOverrides = {{200, 300, 120}};
  Open("mnuDisplayOver");
  EXPECT_EQ(SectorColor(3), kValueColor);
  EXPECT_EQ(map.ColorAt({11, 10}), kBlack);
  app.Choose("cmbFac", 2);
  EXPECT_EQ(SectorColor(3), kFacilityColor);
  EXPECT_FALSE(app.Data().IsCalculated());
}

TEST_F(SharesTest, TheStreetsStayForThePlainCommandButNotTheirButton) {
  app.Run("mnuDisplayMSwMap");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("You must have lat-long coordinate system")));

  app.Open("town.bal");
  app.Run("mnuDisplayMSwMap", {Cancel()});
  // Cancelling the first dialog leaves no window behind for Find to return.
  EXPECT_THROW(app.Find("FrmDMS"), std::runtime_error);
  app.Run("mnuDisplayMSwMap", {app.Clicking("cmdContinue"), app.Clicking("cmdSave")});
  EXPECT_TRUE(app.IsShown("cmdMap"));
  app.Click("cmdExit");
  app.Run("mnuDisplayMktShr");
  // The setting outlives the window that made it, while the button depends on the command that
  // opened this one.
  EXPECT_TRUE(state->ShowMap);
  EXPECT_FALSE(app.Find("FrmDMS").findChild<QWidget*>("cmdMap")->isVisible());
}

TEST_F(SharesTest, KeepPrintAndExitOutOfWhatScrolls) {
  for (const QString item : {"mnuDisplayMktShr", "mnuDisplayCross"}) {
    SCOPED_TRACE(item.toStdString());
    app.Run(item);
    QWidget& window = *map.Shown().window();
    QScrollBar& column = *window.findChild<QScrollArea*>("ToolColumn")->verticalScrollBar();
    column.setValue(column.maximum());
    ExpectInViewAlways(window, {"cmdPrint", "cmdExit"});
    app.Click("cmdExit");
  }
}

TEST(ProfileDialog, FitsTheScreen) {
  Driver app;
  LSProfileTexts texts;
  // The answer is lined up before the call, because the dialog has to be closed for
  // AskProfileLimits to return.
  app.Expect({[](QDialog& dialog) {
    ExpectFitsScreen(dialog);
    Cancel()(dialog);
  }});
  EXPECT_FALSE(AskProfileLimits(texts));
}

TEST(SmallScreens, TheProfileDialogFitsThem) { ExpectToPassOnSmallScreens("ProfileDialog.FitsTheScreen", 1); }

}  // namespace
}  // namespace tarvo
