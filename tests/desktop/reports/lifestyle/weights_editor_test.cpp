/*
 * Drives the lifestyle weights window by menu, key and button on the three-store market, then
 * checks what the model kept. Edit opens the window for a facility designation, runs the test's
 * steps while it is open and presses a closing button; Group runs a command over a block of the
 * window's grid. Expectations inside the steps see the grid being edited, those after Edit see the
 * model's weights.
 */
#include "desktop/platform/spreadsheet/grid.h"
#include "engine/base/files.h"
#include "engine/model/lifestyle_weights.h"
#include "support/engine/sheet_text.h"
#include "village.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class WeightsEditor : public InVillage {
 protected:
  void Edit(const QString& facilities, const std::function<void()>& steps, const QString& button = "cmdApply") {
    app.Run("mnuLifestyle", {Enter(facilities), [&](QDialog&) {
                               // Drops what opening the window has said, so that the steps read
                               // just their own messages.
                               app.TakeMessages();
                               steps();
                               app.Click(button);
                             }});
  }

  // What the command says after its prompt.
  QStringList Group(const QString& command, const QString& operand, const Block& block) {
    Weights().SetActive(1, 1);
    Weights().Select(block);
    app.Run(command, {Enter(operand)});
    // The first message is the prompt for the operand. Nothing after it means that the command was
    // accepted.
    return app.TakeMessages().mid(1);
  }

  static Grid& Weights() { return User::Find<Grid>("spLife"); }
  SegmentWeights& WeightsOf(int fac) { return app.Data().Facilities[fac].LifestyleWeights; }
};

// The window starts from the group's first facility: 2 and 3 both end with its 7 in weight 120,
// and the 55 of facility 3 gives way to 100.
TEST_F(WeightsEditor, AnAppliedWeightReachesEveryChosenFacilityItsGridAndTheNextCalculation) {
  WeightsOf(1)[5] = 0;
  WeightsOf(2)[120] = 7;
  WeightsOf(3)[2] = 55;
  ASSERT_TRUE(app.Work().EnsureMktCalc());
  Edit(" &fg3", [&] {
    EXPECT_EQ(User::TextOf("lblLifeHead"), "&fg3");
    // 301 is over the limit of 300, so this first press of the button is refused.
    User::TypeInCell("spLife", 1, 1, "301");
    app.Click("cmdApply");
    User::Key(Qt::Key_Escape);  // Gives up the refused entry, not the window.
    ASSERT_TRUE(User::IsShown("frmLifeStyle"));
    User::TypeInCell("spLife", 2, 2, "250");  // Still open when the button is pressed.
  });

  SegmentWeights expected = SegmentWeights::Filled(100);
  EXPECT_EQ(WeightsOf(1), expected);
  // Weights run down the columns, eight to a column: row 2, column 2 is (2 - 1) * 8 + 2 = 10, the
  // weight of B2.
  expected[10] = 250, expected[120] = 7;
  EXPECT_EQ(WeightsOf(2), expected);
  EXPECT_EQ(WeightsOf(3), expected);
  EXPECT_EQ(app.Cells("spfacil1").Shown(3, 63 + 10), "250");

  app.Run("mnuRptLifestyle_2", {Enter("1-2")});
  EXPECT_EQ(RowWith(app.Report(), "A1"), "A1|10,000|33.33|10,000|33.33");
  EXPECT_EQ(RowWith(app.Report(), "B2"), "B2|5,000|16.67|12,500|41.67");  // 100 and 250 of 600.
}

TEST_F(WeightsEditor, CancelChangesNoWeightButLeavesThePullsStale) {
  ASSERT_TRUE(app.Work().EnsureMktCalc());
  Edit(
      "1",
      [&] {
        // The block covers the whole grid, 8 rows by 15 columns.
        Group("mnuSet", "5", {1, 1, 8, 15});
        app.Key(Qt::Key_Escape);
        EXPECT_TRUE(app.IsShown("frmLifeStyle"));
      },
      "cmdCancel");
  EXPECT_EQ(WeightsOf(1), SegmentWeights::Filled(100));
  EXPECT_FALSE(app.Data().PullsComputed);
}

TEST_F(WeightsEditor, GroupCommandsStopAtTheFirstResultOutOfRange) {
  WeightsOf(1)[9] = 200, WeightsOf(1)[17] = 260;
  Edit("1", [&] {
    // The block is worked along the row: 100 and 200 become 150 and 250, then 260 + 50 stops it.
    // Cells already changed stay changed, and row 2 is not reached.
    EXPECT_THAT(Group("mnuAdd", "50", {1, 1, 2, 3}),
                ElementsAre("The resulting number is 310.  The range is 1 to 300."));
    EXPECT_THAT(Group("mnuSet", "0.5", {1, 1, 1, 1}),
                ElementsAre("The new number 0.5 is out of range.  The range is 1 to 300."));
    EXPECT_THAT(Group("mnuMult", "x", {1, 1, 1, 1}), ElementsAre(" The multiplier must be a number"));
    EXPECT_THAT(Group("mnuAdd", "1", {}), ElementsAre("You must first select target area for group add"));
    // 100 * 1.125 is 112.5, which ends as 112.
    EXPECT_THAT(Group("mnuMult", "1.125", {1, 4, 1, 4}), ElementsAre());
    EXPECT_THAT(RowText(Weights().Cells(), 1), HasText("150|250|260|112|100"));
    EXPECT_THAT(RowText(Weights().Cells(), 2), HasText("100|100|100|100|100|100|100|100|100|100|100|100|100|100|100"));

    // Copies weight 9, now 250, to row 8, column 15, which is weight (15 - 1) * 8 + 8 = 120.
    Weights().SetActive(1, 2);
    app.Run("mnuCopy");
    Weights().SetActive(8, 15);
    app.Run("mnuPaste");
    User::Focus("cmdCancel");
    app.Run("mnuMult");
    EXPECT_THAT(app.TakeMessages(), ElementsAre("Click on a grid before requesting group multiply."));
  });
  EXPECT_EQ(WeightsOf(1)[120], 250);
}

TEST_F(WeightsEditor, AFileThatCannotBeWrittenIsAnErrorAndTheWindowStays) {
  Edit("1", [&] {
    app.Run("mnuWriteWeights", {Enter("/proc/weights.txt")});
    EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText(" **Error in sub WriteWeights - Error # ")));
    EXPECT_TRUE(app.IsShown("frmLifeStyle"));
  });
}

TEST_F(WeightsEditor, AFileIsReadWholeOrNotAtAll) {
  app.Data().ModelHdr.LifestyleMode = LifestyleCoding::DigitsOff;
  const QString good = app.Path("good.txt"), bad = app.Path("bad.txt");
  Edit("1", [&] {
    // In this mode the grid has ten rows and nine columns: row 6, column 4 is weight (4 - 1) * 10
    // + 6 = 36, at index 35 of the file's lines.
    EXPECT_EQ(Weights().Cells().ColumnLabel(4) + u'/' + Weights().Cells().RowLabel(6), "30/5");
    User::TypeInCell("spLife", 6, 4, "135");
    app.Run("mnuWriteWeights", {Enter(good)});
    EXPECT_THAT(app.TakeMessages(), ElementsAre("Lifestyle multipliers written to " + good));
    EXPECT_EQ(SplitLines(ReadTextFile(good)).indexOf("135"), 35);

    Group("mnuSet", "9", {1, 1, 10, 9});
    app.Run("mnuWriteWeights", {Enter(good), No()});
    EXPECT_THAT(app.TakeMessages(), ElementsAre("File already exists.  Replace?"));
    // Each file has 89 good lines before a bad last one. Filling the grid while reading would
    // leave 50 in the first cell, not 9.
    for (const char* last : {"", "many", "301", "0"}) {
      WriteFile(bad, QByteArray("50\r\n").repeated(89) + last);
      app.Run("mnuReadWeights", {Enter(bad)});
      EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText(bad))) << last;
      EXPECT_EQ(Weights().Cells().Number(1, 1), 9);
    }
    // The file still holds 100 and 135, because replacing it was declined.
    app.Run("mnuReadWeights", {Enter(good)});
  });
  EXPECT_EQ(WeightsOf(1)[1], 100);
  EXPECT_EQ(WeightsOf(1)[36], 135);
}

}  // namespace
}  // namespace tarvo
