/*
 * Works the theme dialog and the sector selection dialog, then checks the messages, the MapState
 * and the colours on the map. The fixture's sectors have 1,000, 2,000 and 3,000 people, so limits
 * can be set exactly on a value. A reply must be given to Expect before the Ask function is
 * called, as that call lasts until its dialog ends. The map shows a new choice after Repaint.
 */
#include "desktop/maps/canvas/selection_dialog.h"
#include "desktop/maps/canvas/thematic_dialog.h"
#include "map_fixture.h"
#include "support/desktop/screen_fit.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// Positions in the field lists of both dialogs, and also the field number kept in the state's
// selection.
constexpr int kCurrentPopulation = 5;
constexpr int kFutureGrowth = 7;

TEST_F(MapTest, ShadesByTheThresholdsOnceTheyAreInOrder) {
  Open();
  app.Expect({[&](QDialog&) {
    app.Click("CmdOK");
    app.Choose("CmbTheFld", kCurrentPopulation);
    EXPECT_EQ(app.TextOf("lblRange"), "Current Population  Range 1,000 - 3,000");
    // The thresholds must fall from box to box. The third, 2200, is above the second, so OK is
    // refused and the focus goes to box 2, counted from 0.
    for (int box = 0; const char* text : {"2500", "2000", "2200", "1000"}) app.Type(Element("txtGT", box++), text);
    app.Click("LegOn");
    app.Click("CmdOK");
    EXPECT_TRUE(app.Find("txtGT_2").hasFocus());
    app.Type("txtGT_2", "1500");
    app.Click("CmdOK");
  }});
  ASSERT_TRUE(AskTheme(app.Data(), state));
  window.Repaint();
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("you must choose a field from the combo box", HasText("2200 is greater than 2000")));
  // A value equal to a threshold falls below it. With 2500, 2000, 1500 and 1000, the sector of
  // 2,000 only passes 1500 and is yellow, and the one of 1,000 passes none and is blue.
  EXPECT_THAT((std::array{SectorColor(1), SectorColor(2), SectorColor(3)}), ElementsAre(0x0000FF, 0xFFFF00, 0xFF0000));
  EXPECT_GT(map.PixelsOf(0x00FFFF), 0) << "No sector is cyan, but the legend has every class";

  app.Expect({[&](QDialog& dialog) {
    EXPECT_EQ(app.TextOf("txtGT_2"), "1500");
    dialog.close();
  }});
  // Closing the dialog without OK counts as a cancel and also switches off the shading that was
  // on.
  EXPECT_FALSE(AskTheme(app.Data(), state));
  EXPECT_FALSE(state.ThematicOn);
}

TEST_F(MapTest, AFutureGrowthThatIsNotAvailableEndsEitherDialog) {
  app.Data().ModelHdr.Pop3Years = 0;
  app.Expect({[&](QDialog&) { app.Choose("CmbTheFld", kFutureGrowth); }});
  EXPECT_FALSE(AskTheme(app.Data(), state));
  CheckThemeField(app.Data(), state);

  state.Selection = {kFutureGrowth, int(Comparison::Less)};
  app.Expect({app.Clicking("cmdOK")});
  EXPECT_FALSE(AskSectorSelection(app.Data(), state));
  // One message from each of the three routes: choosing the field, checking the theme and
  // confirming a selection that already held the field.
  EXPECT_EQ(app.TakeMessages(), QStringList(3, kNoFutureGrowth));
  EXPECT_TRUE(state.SecThemeClass.empty());
}

TEST_F(MapTest, ShowsOnlyTheSelectedSectorsUntilTheSelectionIsCancelled) {
  Open();
  app.Expect({[&](QDialog&) {
    app.Click("cmdOK");
    app.Choose("cmbField", kCurrentPopulation);
    app.Click("cmdOK");
    app.Choose("cmbCompare", int(Comparison::Greater));
    app.Type("txtValue", "-");
    EXPECT_EQ(app.TextOf("txtValue"), "0");
    app.Type("txtValue", "2000");
    app.Click("cmdOK");
  }});
  EXPECT_EQ(AskSectorSelection(app.Data(), state), "Current Population > 2000");
  window.Repaint();
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("from the first combo box"), HasText("from the second combo box"),
                                              "Only numeric values are accepted"));
  // Exactly 2,000 is not greater than 2000, so sector 2 disappears and sector 3 stays.
  EXPECT_THAT((std::array{SectorColor(2), SectorColor(3)}), ElementsAre(kWhite, kSectorColor));

  app.Expect({Cancel()});
  EXPECT_FALSE(AskSectorSelection(app.Data(), state));
  window.Repaint();
  EXPECT_EQ(SectorColor(2), kSectorColor);
}

TEST_F(MapTest, ItsDialogsFitTheScreen) {
  const Reply fitsThenCancel = [](QDialog& dialog) {
    ExpectFitsScreen(dialog);
    Cancel()(dialog);
  };
  app.Expect({fitsThenCancel});
  EXPECT_FALSE(AskTheme(app.Data(), state));
  app.Expect({fitsThenCancel});
  EXPECT_FALSE(AskSectorSelection(app.Data(), state));
}

// The test is picked by its name in a string, so renaming it means changing this line too.
TEST(SmallScreens, MapDialogsFitThem) { ExpectToPassOnSmallScreens("MapTest.ItsDialogsFitTheScreen", 1); }

}  // namespace
}  // namespace tarvo
