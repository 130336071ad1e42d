/*
 * Tests the group window as an editor: tools mark and unmark nodes, and the marks become the
 * stored definition when they are saved. Most checks compare Marked, which reads the hollow nodes
 * off the picture, with Stored, which reads the model and the main window's grid. Between the two
 * lie the unsaved clicks, and many tests ask which commands offer to save them, drop them or leave
 * them alone. Others cover the parameter commands, the view and the markets that the window
 * refuses. Messages pile up until TakeMessages empties the list, and Edit empties it too.
 */
#include "engine/base/files.h"
#include "engine/base/packed.h"
#include "engine/calc/market.h"
#include "group_fixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum GroupKind;

// The leading space belongs to the text that is compared.
const QString kSavePrompt = " Do you want to save the changes?";

TEST_F(GroupTest, ClicksChangeTheMarksAndSavingChangesTheGroup) {
  Edit(Facilities, 1);
  EXPECT_THAT(Marked(Facilities), ElementsAre(1, 2));
  app.Click("cmdAddItem");
  // Store 2 is nearest but is a member already, so the click adds the nearest store that is not
  // one, number 3. The click far to the right adds store 5 in the same way.
  map.Click({12.1, 11});
  map.Click({30, 10});
  app.Click("cmdDelItem");
  map.Click({9, 10});
  EXPECT_THAT(Marked(Facilities), ElementsAre(2, 3, 5));
  // Clicks change the map alone; the definition waits for the save.
  EXPECT_EQ(Stored(Facilities, 1), "1,2");

  app.Click("cmdSave");
  // Saving writes the text anew, with neighbours joined into a range.
  EXPECT_EQ(Stored(Facilities, 1), "2-3,5");
  map.Click({12, 10});
  EXPECT_THAT(Marked(Facilities), ElementsAre(2, 3, 5)) << "Saving ends the tool";
  app.Click("cmdExit");
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

TEST_F(GroupTest, AGroupThatLosesEveryMemberIsEmptiedInTheGridToo) {
  Edit(Sectors, 1);
  EXPECT_TRUE(Offered("mnuSetParamSector") && !Offered("mnuAdjParamFacil"));
  app.Click("cmdDelItem");
  // Two clicks remove sectors 4 and 5, however far away they are. The third finds none and is told
  // so.
  for (int click = 0; click < 3; ++click) map.Click({10, 10});
  EXPECT_FALSE(Offered("mnuSetParamSector"));
  app.Click("cmdExit", {Yes()});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("There are no sectors to delete", kSavePrompt));
  // Saving no members has to blank the definition, or the old 4-5 would live on.
  EXPECT_EQ(Stored(Sectors, 1), "");
  EXPECT_FALSE(app.IsShown("FrmDG"));
}

TEST_F(GroupTest, RectanglesAddToTheGroupOrReplaceIt) {
  Edit(Sectors, 1);
  app.Click("cmdRect", {No()});
  // Dragged from the upper right to the lower left, so the corners have to be put in order. The
  // box holds sector 1 at y = 11, which joins 4 and 5 because the delete was declined.
  map.Drag({11, 12}, {9, 9});
  EXPECT_THAT(Marked(Sectors), ElementsAre(1, 4, 5));

  // This click turns the tool off and asks nothing; the two questions below come from the clicks
  // with a reply.
  app.Click("cmdRect");
  app.Click("cmdRect", {Yes()});
  EXPECT_EQ(app.TakeMessages(), QStringList(2, "Do you want to delete the current sector group 1?"));
  EXPECT_EQ(Stored(Sectors, 1), "");
  // The boxes hold sector 2 at y = 13 and sector 3 at y = 15, and the second adds to the first.
  map.Drag({9, 12}, {11, 14});
  map.Drag({9, 14}, {11, 16});
  app.Click("cmdSave");
  EXPECT_EQ(Stored(Sectors, 1), "2-3");
}

TEST_F(GroupTest, ChangesGoToTheGroupTheyWereMadeIn) {
  Edit(Facilities, 1);
  app.Click("cmdAddItem");
  map.Click({18, 10});
  // The save has to go to the facility group being left, not to the kind just chosen.
  app.Click("optSector", {Yes()});
  EXPECT_EQ(Stored(Facilities, 1), "1-2,5");
  EXPECT_TRUE(app.Find<QRadioButton>("optSector").isChecked());
  EXPECT_THAT(Marked(Facilities), IsEmpty());
  for (const char* button : {"cmdAddItem", "cmdDelItem", "cmdRect", "cmdRing", "cmdSave"}) app.Click(button);
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(kSavePrompt, HasText("before adding items"), HasText("before deleting items"),
                          HasText("before creating"), HasText("before creating"), "There is no current group to save"));

  Edit(Sectors, 1);
  app.Click("cmdAddItem");
  map.Click({10, 11});
  // Choose takes no replies of its own, so the answer is queued ahead.
  app.Expect({No()});
  app.Choose("CmbGrp", 0);
  app.Choose("CmbGrp", 2);
  EXPECT_THAT(app.TakeMessages(), ElementsAre(kSavePrompt, "Sector group not defined"));
  // An undefined group can still be chosen; that is how a new one is begun.
  EXPECT_EQ(ChosenNumber(), 2);
  EXPECT_EQ(Stored(Sectors, 1), "4-5");
}

TEST_F(GroupTest, AViewCommandEitherAsksOrKeepsTheClicks) {
  const std::pair<const char*, bool> asks[] = {{"cmdZoom", true},    {"cmdFullView", true},   {"cmdMoveMap", true},
                                               {"cmdGrid", true},    {"cmdShowSisBar", true}, {"cmdRedraw", false},
                                               {"cmdZoomOut", false}};
  for (const auto& [button, prompt] : asks) {
    // Opens the window afresh for each button, so that no mark carries over from the one before.
    Open(app.Data());
    Edit(Facilities, 1);
    app.Click("cmdAddItem");
    map.Click({16, 10});
    // Hiding the bar and switching the sector marks must not cost the click on store 4.
    app.Click("cmdHideBar");
    app.Click("cmdSecMK");
    EXPECT_THAT(Marked(Facilities), ElementsAre(1, 2, 4));
    app.Click(button, prompt ? QList{No()} : QList<Reply>());
    // After a No the map goes back to the saved members 1 and 2. A button that does not ask keeps
    // the click.
    EXPECT_EQ(Marked(Facilities), (prompt ? Members{1, 2} : Members{1, 2, 4})) << button;
    // The click is still unsaved here, so leaving asks about it.
    if (!prompt) app.Click("cmdExit", {No()});
  }
}

TEST_F(GroupTest, ModMapOpeningAgainAndQuittingOfferToSaveTheClicks) {
  Edit(Facilities, 1);
  app.Click("cmdAddItem");
  map.Click({16, 10});
  app.Run("mnuDisplayGroups", {Yes()});
  EXPECT_EQ(Stored(Facilities, 1), "1-2,4");

  // This market has no latitudes, so the button is hidden and has to be shown before it can be
  // clicked.
  app.Find<QPushButton>("cmdMap").show();
  Edit(Facilities, 1);
  app.Click("cmdAddItem");
  map.Click({18, 10});
  // Yes saves the click, and Cancel closes the dialog that follows.
  app.Click("cmdMap", {Yes(), Cancel()});
  EXPECT_EQ(Stored(Facilities, 1), "1-2,4-5");

  Edit(Facilities, 1);
  app.Click("cmdDelItem");
  map.Click({18, 10});
  // The save comes before the quitting, so the change stays even though the quitting is cancelled.
  app.Run("mnuFQuit", {Yes(), Cancel()});
  EXPECT_EQ(Stored(Facilities, 1), "1-2,4");
}

TEST_F(GroupTest, UnsavedClicksOutliveAnEditInTheMainWindowButNotTheModel) {
  Edit(Sectors, 1);
  app.Click("cmdAddItem");
  map.Click({10, 13});
  app.Focus("spsector1");
  Table<Sector>& sectors = app.Data().Sectors;
  // Moves each sector one place down, which drops the first. Records 1 to 3 then hold keys 2 to 4.
  std::shift_left(sectors.begin(), sectors.end(), 1);
  sectors.Resize(3);  // Keys 2, 3 and 4 are left.
  app.Work().TablesChanged(DataTable::Sectors, Stale::Distances);
  app.Settle();
  app.Focus("CmbGrp");
  app.Click("cmdSave");
  // Marked were 2, 4 and 5. The marks follow the keys, not the record numbers: 2 and 4 are now
  // records 1 and 3, and 5 is gone.
  EXPECT_EQ(Stored(Sectors, 1), "2,4");

  app.Click("cmdAddItem");
  map.Click({10, 15});
  // Loading a model drops the click on the map without a question, as the empty list of messages
  // shows.
  Open(app.Data());
  EXPECT_EQ(ChosenNumber(), 0);
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

TEST_F(GroupTest, TheMarksFollowAZoomAndAPan) {
  Edit(Facilities, 1);
  app.Click("cmdZoom");
  map.Drag({9, 8}, {13, 12});
  // The box runs from 9 to 13, hence a width of 4.
  EXPECT_FLOAT_EQ(state->View.MapWidth, 4);
  app.Click("cmdMoveMap");
  map.Press({11, 10});
  map.Move({11.5, 10});
  // The view began at 9, and a pull of 0.5 to the right moves its left edge to 8.5 before the
  // button is released.
  EXPECT_FLOAT_EQ(state->View.ViewLeft, 8.5) << "So small a market follows the pointer";
  map.Release({11, 10});
  // Store 2 is still hollow where it now appears.
  EXPECT_EQ(map.ColorAt({12, 10}), kWhite);
  EXPECT_GT(map.PixelsOf(0xFF0000), 0);
}

TEST_F(GroupTest, ComingBackFromTheMainWindowStartsAfresh) {
  Edit(Sectors, 1);
  app.Run("mnuDisPSgrowth");
  app.Click("cmdShowSisBar");
  EXPECT_EQ(app.Find<QPushButton>("cmdShowSisBar").text(), "Show Sis Bar");

  app.Focus("spsector1");
  // Removes sectors 4 and 5, the whole of the group being edited. Nothing was clicked and left
  // unsaved, so the window may drop its choice, its label and the hidden bar.
  app.Data().Sectors.Resize(3);
  app.Work().TablesChanged(DataTable::Sectors, Stale::Distances);
  app.Settle();
  app.Focus("CmbGrp");
  EXPECT_EQ(ChosenNumber(), 0);
  EXPECT_TRUE(app.Find<QRadioButton>("optFacil").isChecked());
  EXPECT_EQ(app.TextOf("lblDisplaySec"), "");
  EXPECT_EQ(app.Find<QPushButton>("cmdShowSisBar").text(), "Hide Sis Bar");
}

TEST_F(GroupTest, DisplayedParametersComeAndGo) {
  const QImage plain = map.Shown().Image();
  app.Run("mnuDisPFDraw");
  app.Run("mnuDisPSgrowth");
  EXPECT_EQ(app.TextOf("lblDisplayFac"), "Draw  is displayed");
  EXPECT_EQ(app.TextOf("lblDisplaySec"), "Growth is displayed");
  const QImage labelled = map.Shown().Image();
  app.Run("mnuDisPSNone");
  // One parameter is gone and the other remains, so the picture matches neither of the earlier
  // ones.
  EXPECT_NE(map.Shown().Image(), labelled);
  EXPECT_NE(map.Shown().Image(), plain);
  app.Run("mnuDisPFNone");
  EXPECT_EQ(map.Shown().Image(), plain);
}

TEST_F(GroupTest, EveryParameterCommandAsksChangesAndConfirms) {
  // Store 2 and sector 4 are members of group 1 of their kind. The references read the model as it
  // stands, so they follow each command as long as the tables stay where they are in memory.
  const Facility& store = app.Data().Facilities[2];
  const Sector& sector = app.Data().Sectors[4];
  // The cases share one model. The adjusting rows expect the starting value plus 3, such as a
  // curve of 50 becoming 53, so they must come before the rows that set the same field to 3.
  const struct {
    const char* item;
    const float& field;
    float value;
    const char *prompt, *refusal, *done, *shown;
  } cases[] = {
      {"mnuAdjPFCurve", store.Curve, 53, "number to be added to the curve", " The curve addend", "changed by", "Curve"},
      {"mnuAdjPFDraw", store.Draw, 103, "number to be added to the draw", " The draw addend", "changeded by", "Draw"},
      {"mnuAdjPFRadius", store.Radius, 5, "number to be added to the radius", " The radius addend", "changed by",
       "Radius"},
      {"mnuSetPFcurve", store.Curve, 3, "curve", "The curve", "set to", "Curve"},
      {"mnuSetPFdraw", store.Draw, 3, "draw", " The draw", "set to", "Draw"},
      {"mnuSetPFradius", store.Radius, 3, "radius", " The radius", "set to", "Radius"},
      {"mnuAdjPSFloat", sector.FloatPct, 3, "number to add to the float", " The float", "changed by", "Float %"},
      {"mnuAdjPSpce", sector.PCE, 13, "number to add to the PCS", " The PCS", "changed by", "P.C.S."},
      {"mnuAdjPSRadius", sector.Radius, 5, "number to be added to the radius", " The radius", "changed by", "Radius"},
      {"mnuSetPSpce", sector.PCE, 3, "PCS", " The PCS", "set to", "P.C.S."},
      {"mnuSetPSFloat", sector.FloatPct, 3, "float", " The float", "set to", "Float %"},
      {"mnuSetPSradius", sector.Radius, 3, "radius", " The radius", "set to", "Radius"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.item);
    // The command names carry the kind: PS for sectors, PF for facilities.
    const bool sectors = QString(test.item).contains("PS");
    Edit(sectors ? Sectors : Facilities, 1);
    app.Run(test.item, {Enter("x")});
    app.Run(test.item, {Enter("1,5")});    // Not 15: the comma groups no thousands.
    app.Run(test.item, {Enter("0,125")});  // Nor 125: no group of thousands follows a 0.
    app.Run(test.item, {Enter("3.0")});
    const QString prompt = QString("Enter the %1 value for the group").arg(test.prompt);
    const QString group = sectors ? "sectors in sector group 1" : "facilities in facility group 1";
    const QString refusal = test.refusal + QString(" must be a number");
    EXPECT_THAT(app.TakeMessages(), ElementsAre(prompt, refusal, prompt, refusal, prompt, refusal, prompt,
                                                HasText(" of " + group + " has been " + test.done + " 3.0")));
    // Also shows that the three refused entries added nothing.
    EXPECT_EQ(test.field, test.value);
    EXPECT_THAT(app.TextOf(sectors ? "lblDisplaySec" : "lblDisplayFac"), HasText(test.shown));
  }
}

TEST_F(GroupTest, AParameterOfTheMarkedStoresChangesTheNextCalculation) {
  NoFeedback silent;
  CalcMkt(app.Data(), silent);
  const float volume = app.Data().FacVolume[1];
  EXPECT_FALSE(app.IsShown("cmdSetCurve"));
  Edit(Facilities, 1);
  app.Click("cmdDelItem");
  map.Click({12, 10});
  // Store 2 has just been unmarked, so the curve goes to store 1 alone.
  app.Click("cmdSetCurve", {Enter("90")});
  EXPECT_EQ(app.Data().Facilities[2].Curve, 50) << "No longer a member, though that is not saved";
  CalcMkt(app.Data(), silent);
  EXPECT_NE(app.Data().FacVolume[1], volume);

  app.Run("mnuSetPFdraw", {Enter("0")});
  // Storing copies the grid into the model. A grid that had missed the change would put the old
  // curve back over the 90.
  ASSERT_TRUE(app.Work().Grids().Store(Page::Facilities));
  EXPECT_EQ(app.Data().Facilities[1].Curve, 90) << "The grid has followed";
  // The 0 that was entered is raised to 1.
  EXPECT_EQ(app.Data().Facilities[1].Draw, 1);
}

TEST_F(GroupTest, EscStopsTheStreets) {
  PackedWriter zigzag;
  // Long lines across the map keep the drawing going while the buttons below are clicked.
  for (const int vertex : OneTo(1'000'000)) zigzag(vertex % 2 ? 11.0f : 17.0f, 11 + float(vertex % 7));
  WriteFile(app.Path("long.qzb"), zigzag.Bytes());
  state->ShowMap = state->Streets.LayerUseNow[1] = true;
  state->Streets.Layers[1].SetFiles({{app.Path("long.qzb")}});
  app.Click("cmdRedraw");
  app.Click("cmdFullView");
  app.Key(Qt::Key_Escape);
  app.Click("cmdZoom");
  // The single message is for the full view, asked for during the drawing. After Esc the zoom is
  // accepted in silence.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Cannot change zoom while drawing map.")));
}

TEST_F(GroupTest, TheMapNeedsLatitudesAndBothNeedAMarket) {
  EXPECT_FALSE(app.IsShown("cmdMap"));
  app.Run("mnuDisplayGroupswMap");
  Market empty;
  // One store and no sector: half a market is refused by both commands, each in its own words.
  empty.Store(1, 1);
  app.Load(empty);
  app.Run("mnuDisplayGroupswMap");
  app.Run("mnuDisplayGroups");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("You must have lat-long coordinate system"),
                                              "You must have facilities and sectors to display group information.",
                                              "There must be facilities and sectors to display paths"));
  EXPECT_FALSE(app.IsShown("FrmDG"));
}

}  // namespace
}  // namespace tarvo
