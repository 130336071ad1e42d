// Opening the path window, tracing, and the commands that change only what is seen.
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "desktop/platform/windows/forms.h"
#include "engine/maps/map_colors.h"
#include "path_fixture.h"
#include "support/desktop/printed.h"
#include "support/desktop/screen_fit.h"

namespace tarvo {
namespace {

// The trace test also counts pixels of this color and expects none after a redraw, so nothing else
// on that test's map may use it.
constexpr Rgb kLegColor = 0xFFBE00;

// The part of the control that its window shows, in the window's pixels: what none of its parents cuts off.
QRect ShownPart(const QWidget& control) {
  QRect shown(control.mapTo(control.window(), QPoint()), control.size());
  // Each parent cuts off what lies outside its own rectangle, so a control scrolled out of its
  // column ends up empty and intersects nothing. The loop stops before the window itself, whose
  // edges therefore cut nothing off.
  for (const QWidget* part = control.parentWidget(); part && !part->isWindow(); part = part->parentWidget())
    shown &= QRect(part->mapTo(part->window(), QPoint()), part->size());
  return shown;
}

TEST_F(PathTest, OpensCalculatedWithTheWholeColumnInASmallWindow) {
  market.ModelHdr.NumExtraCols = kExtraColumns;
  market.ExtraColumnNames = Slots<QString, kExtraColumns>::Filled("Nursing Beds");
  Open();
  EXPECT_TRUE(model.IsCalculated());
  EXPECT_EQ(QApplication::focusWidget(), &app.Find("txtFacil"));
  // The options for the extra columns begin at OptSec_24, so with all of them in use OptSec_33 is
  // the tenth.
  EXPECT_EQ(app.Find<QRadioButton>("OptSec_33").text(), "Nursing Beds");
  EXPECT_FALSE(app.IsShown("cmdMap"));
  // A maximum of 0 leaves the scroll bar nowhere to go: the tools fit the height even with the
  // extra columns added.
  EXPECT_EQ(app.Find("FrmDP").findChild<QScrollArea*>("ToolColumn")->verticalScrollBar()->maximum(), 0);
  EXPECT_GT(map.Shown().width(), 650);
}

// However low the window, the buttons that close it stay in view, and the map takes its height rather than leave it
// empty below the ruler.
TEST_F(PathTest, KeepsItsClosingButtonsInViewAndTheMapAsHighAsTheWindow) {
  // Open() would also call FitSmallScreen, so the window is opened by hand and keeps the size that
  // the command gives it.
  app.Load(market);
  app.Run("mnuDisplayPath");
  QWidget& window = app.Find("FrmDP");
  QScrollBar& column = *window.findChild<QScrollArea*>("ToolColumn")->verticalScrollBar();
  // If the buttons scrolled with the tools, moving the column to its end could carry them out of
  // view.
  column.setValue(column.maximum());
  app.Settle();
  ExpectInViewAlways(window, {"cmdPrint", "cmdExit", "cmdSave"});
  const Picture& picture = map.Shown();
  const int below = window.height() - picture.mapTo(&window, QPoint(0, picture.height())).y();
  EXPECT_LT(below, 3 * picture.fontMetrics().height());
}

// Narrower tools would only scroll further, for a map that has its height already.
TEST_F(PathTest, KeepsItsToolsSideBySideWhereTheMapHasItsHeightAnyway) {
  Open();
  QWidget& window = app.Find("FrmDP");
  window.resize(1280, 600);
  app.Settle();
  // The tools must really need scrolling at this height, or the row checked next would say nothing
  // about the case.
  EXPECT_GT(window.findChild<QScrollArea*>("ToolColumn")->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(app.Find("OptFac_4").y(), app.Find("OptFac_0").y()) << "Size beside None";
}

// A tiling window manager gives the window half the screen, whatever least size it asks for (i3 4.22: 636 x 700 device
// pixels of 1280 x 720). No control then stands over the map, and each is in view or can be scrolled to.
TEST_F(PathTest, TiledToHalfTheScreenKeepsItsToolsOffTheMapAndWithinReach) {
  app.Load(market);
  app.Run("mnuDisplayPath");
  QWidget& window = app.Find("FrmDP");
  const QRect screen = window.screen()->availableGeometry();
  // geometry() leaves the window frame out and frameGeometry() takes it in, so this is the frame's
  // thickness at the left and top. Adding it puts the frame, not the contents, into the screen's
  // corner.
  const QPoint frame = window.geometry().topLeft() - window.frameGeometry().topLeft();
  // At a scale of 1.5, 1280 x 720 is about 853 x 480: 853 / 2 - 2 = 424 and 480 - 13 = 467, which
  // come to the 636 x 700 device pixels above.
  GiveGeometry(window, QRect(screen.topLeft() + frame, QSize(screen.width() / 2 - 2, screen.height() - 13)));
  app.Settle();
  // If a least size still held, the window would be wider and the rest would check a layout that
  // is not the tiled one.
  ASSERT_EQ(window.width(), screen.width() / 2 - 2);
  ExpectFitsScreen(window);
  const Picture& picture = map.Shown();
  const QRect shownMap = ShownPart(picture).intersected(ShownPart(*picture.parentWidget()));
  // An empty rectangle intersects nothing, so a map squeezed to nothing would let every control
  // pass.
  ASSERT_FALSE(shownMap.isEmpty());
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible() || picture.parentWidget()->isAncestorOf(control) || control == picture.parentWidget())
      continue;
    // Only buttons and line edits are checked; containers and labels are passed over.
    if (!qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QLineEdit*>(control)) continue;
    EXPECT_FALSE(ShownPart(*control).intersects(shownMap)) << control->objectName().toStdString() << " is over the map";
  }
}

// The test is named by a string, so renaming it means changing the name here too.
TEST(SmallScreens, ThePathWindowKeepsItsToolsOffTheMapTiledToHalfOfThem) {
  ExpectToPassOnSmallScreen("PathTest.TiledToHalfTheScreenKeepsItsToolsOffTheMapAndWithinReach", 1,
                            {"1280x720", "1.5"});
}

TEST(SmallScreens, ThePathWindowKeepsItsButtonsAndItsMapInViewOnThem) {
  ExpectToPassOnSmallScreens("PathTest.KeepsItsClosingButtonsInViewAndTheMapAsHighAsTheWindow", 1);
}

TEST_F(PathTest, EachOpeningFollowsTheModel) {
  Open();
  EXPECT_EQ(app.Find<QRadioButton>("OptFac_6").text(), "$/SqFt");
  // These edits touch only the fixture's market. The program gets them when Open loads it again,
  // and a caption kept from the first opening would then show.
  market.ModelHdr.SizeUnit = AreaUnit::SquareMetres;
  market.ModelHdr.NumExtraCols = 1;
  market.ModelHdr.Pop3Years = 0;
  market.ModelMode = Mode::Tactics;
  Open();
  EXPECT_EQ(app.Find<QRadioButton>("OptFac_6").text(), "$/SqMt");
  EXPECT_TRUE(app.IsShown("OptSec_24") && !app.IsShown("OptSec_25"));
  for (const char* control : {"OptSec_22", "cmdMoveSec", "cmdUnmoveSec"})
    EXPECT_FALSE(app.Find(control).isEnabled()) << control;
}

TEST_F(PathTest, WithAMapItNeedsLatitudesAndAFinishedSetUp) {
  app.Load(market);
  app.Run("mnuDisplayPathwMap");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("latitude/logitude")));
  // The refusal comes before the calculation.
  EXPECT_FALSE(model.IsCalculated());

  app.Open("town.bal");
  app.Run("mnuDisplayPathwMap", {Cancel()});
  EXPECT_FALSE(app.IsShown("FrmDP"));
  // Two dialogs come up in turn: the first is passed with cmdContinue, the second is filled in and
  // saved.
  app.Run("mnuDisplayPathwMap", {app.Filling({}, "cmdContinue"), [this](QDialog&) {
                                   app.Click("optYes_0");
                                   app.Click("cmdSave");
                                 }});
  constexpr Rgb kInterstate = 0xFF6060;
  // qWaitFor polls until the condition holds or its time runs out, so streets drawn after Run has
  // returned still count.
  EXPECT_TRUE(QTest::qWaitFor([&] { return map.PixelsOf(kInterstate) > 40; }));
  EXPECT_TRUE(app.IsShown("cmdMap"));

  app.Run("mnuDisplayPath");
  EXPECT_LT(map.PixelsOf(kInterstate), 20) << "Only the edges of red keys";
  EXPECT_FALSE(app.IsShown("cmdMap"));
}

// The straight way from (10, 10) to (15, 22) is 13 miles and crosses the barrier, so a distance of
// 17 shows that the trace went round.
TEST_F(PathTest, TracesRoundABarrierUntilTheMapIsRedrawn) {
  // From (15, 22) by (15, 10) to (10, 10): 12 miles and 5.
  market.Barriers = {
      {.Key = 100, .Lon1 = 9, .Lat1 = 16, .Lon2 = 21, .Lat2 = 4, .XptLon{{15}}, .XptLat{{10}}, .NumXpts = 1}};
  Open();
  Trace("5", "1");
  EXPECT_THAT((std::array{Info(0), Info(1), Info(2)}), ElementsAre("Facility 5", "Sector 1", " distance = 17.00"));
  // The straight line would pass the height of 19 at x = 13.75, so color at x = 15 can come only
  // from the way round.
  EXPECT_EQ(map.ColorAt({15, 19}), kLegColor);
  EXPECT_EQ(app.TextOf("txtsector"), "");
  EXPECT_EQ(QApplication::focusWidget(), &app.Find("txtFacil"));

  app.Click("cmdSecMK");
  EXPECT_EQ(map.ColorAt({15, 19}), kLegColor);
  app.Click("cmdRedraw");
  EXPECT_EQ(map.PixelsOf(kLegColor), 0);
}

TEST_F(PathTest, ARefusedKeyDropsOnlyItsOwnChoice) {
  Open();
  // The sector is typed first and has to outlive three refused facilities.
  app.Type("txtsector", "3");
  // The first is no number, the second is a number without a facility, and the third is far beyond
  // the range of an int.
  for (const QString key : {"abc", "6", "1e30"}) {
    app.Type("txtFacil", key);
    app.Key(Qt::Key_Return);
    EXPECT_THAT(app.TakeMessages(), ElementsAre(key + " is not a valid facility id"));
    EXPECT_EQ(QApplication::focusWidget(), &app.Find("txtFacil"));
  }
  app.Type("txtFacil", "7");
  // Tab completes the choice just as Return does, and the sector typed at the start is still there
  // to trace to.
  app.Key(Qt::Key_Tab);
  EXPECT_EQ(Info(2), " distance = 9.434");  // 5 east, 8 north.
}

TEST_F(PathTest, ZoomsOnATypedNodeOnce) {
  Open();
  app.Type("txtsector", "2");
  // 20.5 is over the limit and brings a message, while "wide" is no number and brings none.
  // Neither uses up the typed sector, so the third click still has it.
  app.Click("cmdSecZoom", {Enter("20.5")});
  app.Click("cmdSecZoom", {Enter("wide")});
  app.Click("cmdSecZoom", {Enter("4")});
  // Sector 2 is at (20, 22), so a width of 4 runs from 18 to 22 across and from 24 down to 20.
  EXPECT_EQ(state.View, (MapView{18, 24, 22, 20, 4}));
  // The zoom has used up the typed number, so this click is refused without asking for a width.
  app.Click("cmdSecZoom");
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(HasText("across"), " The width of the map must be between .1 and 20.", HasText("across"),
                          HasText("across"), "You must enter a sector number before clicking on sector zoom."));
}

TEST_F(PathTest, EveryLabelComesAndGoesWithoutATrace) {
  app.Open("town.bal");
  // The options that show ranks need one to draw, or their picture would equal the bare one.
  model.Facilities[1].ImageRank = 1;
  model.Facilities[1].IpaRank = "1";
  app.Run("mnuDisplayPath");
  const QImage bare = map.Shown().Image();
  for (const auto& [array, count] : {std::pair("OptFac", 15), {"OptSec", 23}}) {
    for (const int option : OneTo(count)) {
      app.Click(Element(array, option));
      EXPECT_NE(map.Shown().Image(), bare) << array << option;
    }
    app.Click(Element(array, 0));
    EXPECT_EQ(map.Shown().Image(), bare);
  }
}

TEST_F(PathTest, BarsGrowWithTheValueUntilADialogResetsTheOptions) {
  Open();
  // A node size is about 5 pixels: the largest bar rises 11 of them, one of a third of its value 4.3.
  const auto above = [&](int sec, int pixels) {
    // Pixel rows count downwards, so subtracting moves the point up. It is turned back into map
    // units because ColorAt takes those.
    const PictureScale& scale = map.Shown().Scale();
    return map.ColorAt(scale.ToUser(scale.ToPixel({10.0 + 5 * sec, 22}) - QPointF(0, pixels)));
  };
  app.Click("CheckVarIcon");
  app.Click("OptSec_5");
  // Sector 1's bar rises about 4.3 x 5 = 21 pixels, so it is colored at 15 and white at 40. Sector
  // 3's rises 11 x 5 = 55 and still has color at 40.
  EXPECT_THAT((std::array{above(1, 15), above(1, 40), above(3, 40)}), ElementsAre(kSectorColor, kWhite, kSectorColor));

  // Opening the dialog is enough: it is cancelled, and the options are reset all the same.
  app.Click("CmdThematicOn", {Cancel()});
  EXPECT_TRUE(app.Find<QRadioButton>("OptSec_0").isChecked());
  EXPECT_FALSE(app.Find<QCheckBox>("CheckVarIcon").isChecked());
  EXPECT_EQ(above(3, 40), kWhite);
}

TEST_F(PathTest, ShowsClosedFacilitiesOnRequest) {
  market.Facilities[3].Closed = true;
  Open();
  EXPECT_EQ(map.ColorAt({14, 28}), kWhite);
  app.Click("cmdShowClosedFacils");
  EXPECT_EQ(map.ColorAt({14, 28}), 0x969696u);
  EXPECT_EQ(app.Find<QPushButton>("cmdShowClosedFacils").text(), "Hide Closed");
}

TEST_F(PathTest, EachWayOfShowingSectorsReplacesTheLast) {
  market.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  market.Sectors[1].Lifestyle = "C2";
  Open();
  app.Click("cmdShowSelSec", {[this](QDialog& dialog) {
              app.Choose("cmbField", 5);
              app.Choose("cmbCompare", 3);
              app.Filling({{"txtValue", "1500"}}, "cmdOK")(dialog);
            }});
  EXPECT_EQ(Info(2), "Current Population > 1500");
  // Sector 1 has 1,000 people and fails the comparison; sector 2 has 2,000 and passes.
  EXPECT_THAT((std::array{map.ColorAt({15, 22}), map.ColorAt({20, 22})}), ElementsAre(kWhite, kSectorColor));

  app.Click("CmdThematicOn", {[this](QDialog& dialog) {
              app.Choose("CmbTheFld", 5);
              // The limits fall from group to group and a sector takes the first one it passes:
              // 3,000 is over 2,500, while 1,000 gets down to 500.
              app.Filling({{"txtGT_0", "2500"}, {"txtGT_1", "2000"}, {"txtGT_2", "1500"}, {"txtGT_3", "500"}},
                          "CmdOK")(dialog);
            }});
  EXPECT_THAT((std::array{map.ColorAt({15, 22}), map.ColorAt({25, 22})}), ElementsAre(0x00FFFF, 0xFF0000));
  EXPECT_EQ(Info(2), "");

  app.Click("cmdLife");
  app.Click("OptSec_23");
  EXPECT_EQ(map.ColorAt({15, 22}), 0xF7941Du);
  app.Click("cmdLifeOff");
  EXPECT_EQ(map.ColorAt({15, 22}), kSectorColor);

  // The mode changes while the window is open, so the button has to read it at the click.
  model.ModelHdr.LifestyleMode = LifestyleCoding::LettersOff;
  app.Click("cmdLife");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Lifestyle is turned off - see the project info tab"));
}

TEST_F(PathTest, PicksOutTheSectorsOfASurvey) {
  // Two sets belong to facility 7, the first with a key that no sector has, and one belongs to
  // facility 9.
  market.CorrelationSets = {{.FacKey = 700, .Entries = {{.SecKey = 9900}}},
                            {.FacKey = 700, .Entries = {{.SecKey = 300}}},
                            {.FacKey = 900, .Entries = {{.SecKey = 100}, {.SecKey = 200}}}};
  Open();
  const Reply retry = Retry();
  app.Click("cmdCorrSec", {Enter("5"), retry, Enter("1e30"), retry, Enter("7")});
  // Prompts are recorded as messages too, so only the two refusals are looked for among them.
  EXPECT_THAT(app.TakeMessages(), testing::IsSupersetOf({QString("5 does not have customer survey data."),
                                                         QString("1e30 cannot be found")}));
  EXPECT_EQ(Info(2), "Customer survey for facility    7   ");
  EXPECT_THAT((std::array{map.ColorAt({20, 22}), map.ColorAt({25, 22})}), ElementsAre(kWhite, kSectorColor));

  app.Click("cmdNext");
  // Next goes past both sets of facility 7 to the survey of facility 9, which names sectors 1 and
  // 2.
  EXPECT_THAT(state.SecThemeClass, ElementsAre(1, 1, 0));
  // The survey on show loses its place in the list. Previous then lands on the one set left, whose
  // key matches no sector, so none is marked.
  model.CorrelationSets.Resize(1);
  app.Click("cmdPrev");
  EXPECT_THAT(state.SecThemeClass, ElementsAre(0, 0, 0));
  model.CorrelationSets.Clear();
  app.Click("cmdNext");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("There is no customer survey data"));
  EXPECT_EQ(map.ColorAt({20, 22}), kSectorColor);
}

TEST_F(PathTest, SavesTheMapAndPrintsTheWindow) {
  Open();
  app.Click("cmdSave", {Enter(app.Path("picture"))});
  // The name was entered without an ending, so the format has to be given for reading.
  EXPECT_EQ(QImage(app.Path("picture"), "BMP"), map.Shown().Image());

  app.Click("cmdPrint", {PrintToPdf(app.Path("map.pdf"), {.copies = 2})});
  const QSizeF second = PrintedPageSize(app.Path("map.pdf"), 2);
  EXPECT_GT(second.width(), second.height());
}

TEST_F(PathTest, ToolsEndEachOtherUnevenly) {
  market.Barriers = {{.Key = 100, .Lon1 = 12, .Lat1 = 12, .Lon2 = 14, .Lat2 = 12, .Weight1 = 2, .Weight2 = 2}};
  Open();
  struct Step {
    const char* button;
    QList<Reply> replies;
    QString on;
  };
  // Each step starts from the tools that the one before left on, so their order matters. cmdZoom
  // and cmdMoveMap replace each other but leave cmdReNum on, cmdAddWt ends cmdReNum, and cmdDelBar
  // ends cmdAddWt even when answered with No.
  for (const Step& step : std::vector<Step>{{"cmdReNum", {}, "cmdReNum"},
                                            {"cmdMoveMap", {}, "cmdMoveMap cmdReNum"},
                                            {"cmdZoom", {}, "cmdZoom cmdReNum"},
                                            {"cmdRedraw", {}, "cmdReNum"},
                                            {"cmdMoveFac", {No()}, "cmdReNum"},
                                            {"cmdAddWt", {}, "cmdAddWt"},
                                            {"cmdMoveFac", {Yes()}, "cmdMoveFac cmdAddWt"},
                                            {"cmdGrid", {}, "cmdMoveFac cmdAddWt"},
                                            {"cmdDelBar", {No()}, "cmdMoveFac"},
                                            {"cmdChgSec", {Ok()}, "cmdChgSec"},
                                            {"cmdZoom", {}, "cmdZoom cmdChgSec"},
                                            {"cmdFacMK", {}, ""}}) {
    app.Click(step.button, step.replies);
    QStringList on;
    // The names are joined in this order, so the expected strings must list their tools in it.
    for (const char* tool : {"cmdZoom", "cmdMoveMap", "cmdReNum", "cmdMoveFac", "cmdAddWt", "cmdChgSec"})
      if (app.IsOn(tool)) on << tool;
    EXPECT_EQ(on.join(' '), step.on) << step.button;
  }
}

}  // namespace
}  // namespace tarvo
