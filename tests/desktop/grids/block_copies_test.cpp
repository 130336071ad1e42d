// Blocks highlighted with the mouse, copied and pasted back: a copy is one rectangle or none.
#include <QClipboard>

#include "desktop/grids/grid_fixture.h"

namespace tarvo {
namespace {

class BlockCopies : public GridTest {
 protected:
  void SetUp() override { app.Open("town.bal"); }

  // A click on a cell, with the keys that are held down.
  static void Click(int row, int col, Qt::KeyboardModifiers keys = {}) {
    Grid& view = View(kFacilities);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, keys, view.visualRect(view.IndexOf({row, col})).center());
    User::Settle();
  }

  // Clicked as a user does: the first cell, then shift and a cell for the end of a block, ctrl and a cell for a new
  // one.
  struct Clicks {
    std::vector<std::pair<CellPos, Qt::KeyboardModifiers>> cells;
  };
  static void Highlight(const Clicks& clicks) {
    for (const auto& [cell, keys] : clicks.cells) Click(cell.row, cell.col, keys);
  }

  static QStringList Texts(int col) {
    QStringList texts;
    for (const int row : OneTo(Driver::Cells(kFacilities).Rows())) texts << Driver::Cells(kFacilities).Text(row, col);
    return texts;
  }
};

constexpr int kName = 2;
constexpr int kScripts = 3;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

TEST_F(BlockCopies, BlocksThatMakeNoRectangleAreNeitherCopiedNorPastedOnto) {
  const QString refused = "These blocks do not make one rectangle, so they cannot be copied or pasted onto together.";
  const Clicks cases[] = {
      {{{{1, kName}, {}}, {{2, kName}, kShift}, {{5, kName}, kCtrl}, {{6, kName}, kCtrl}}},
      {{{{1, kName}, {}}, {{2, kName}, kShift}, {{4, kName}, kCtrl}}},
      {{{{1, kName}, {}}, {{2, kScripts}, kShift}, {{3, kName}, kCtrl}}},
  };
  const QStringList names = Texts(kName);
  for (const Clicks& clicks : cases) {
    QApplication::clipboard()->setText("Copied before");
    Highlight(clicks);
    app.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(View(kFacilities).Refusal(), refused);
    EXPECT_EQ(QApplication::clipboard()->text(), "Copied before");
    app.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(View(kFacilities).Refusal(), refused);
    app.Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(View(kFacilities).Refusal(), refused);
    EXPECT_EQ(Texts(kName), names);
  }
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

// Whatever the blocks, the order of the clicks or the block that is active, what is copied pastes back in place as it
// was, and a paste writes no cell beyond the copy.
TEST_F(BlockCopies, BlocksThatMakeOneRectanglePasteBackInPlace) {
  const struct {
    Clicks clicks;
    QString copied;
  } cases[] = {
      {{{{{1, kName}, {}}, {{2, kName}, kShift}, {{3, kName}, kCtrl}, {{4, kName}, kCtrl | kShift}}}, "%1\n%2\n%3\n%4"},
      {{{{{3, kName}, {}}, {{4, kName}, kShift}, {{1, kName}, kCtrl}, {{2, kName}, kCtrl | kShift}}}, "%1\n%2\n%3\n%4"},
      {{{{{1, kName}, {}}, {{2, kName}, kShift}, {{1, kScripts}, kCtrl}, {{2, kScripts}, kCtrl | kShift}}},
       "%1\t%5\n%2\t%6"},
      {{{{{2, kName}, {}}, {{1, kName}, kCtrl}}}, "%1\n%2"},
  };
  const Sheet& cells = Driver::Cells(kFacilities);
  for (const auto& [clicks, copied] : cases) {
    Highlight(clicks);
    app.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(View(kFacilities).Refusal(), "");
    QString expected = copied;
    for (const int row : OneTo(2)) expected.replace(QString("%%1").arg(row + 4), cells.Shown(row, kScripts));
    for (const int row : OneTo(4)) expected.replace(QString("%%1").arg(row), cells.Text(row, kName));
    EXPECT_EQ(QApplication::clipboard()->text(), expected.replace("\n", "\r\n") + "\r\n");

    const QStringList names = Texts(kName);
    const QStringList scripts = Texts(kScripts);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(View(kFacilities).Refusal(), "");
    EXPECT_EQ(Texts(kName), names);
    EXPECT_EQ(Texts(kScripts), scripts);
  }
  EXPECT_TRUE(Store());
  EXPECT_TRUE(Data().Facilities == SampleModel("town.bal").Facilities);
}

TEST_F(BlockCopies, TheWholeGridPastesBackInPlaceAsItWas) {
  const Sheet& cells = Driver::Cells(kFacilities);
  GridTest::Highlight(kFacilities, {{1, 1, cells.Rows(), cells.Columns()}});
  app.Key(Qt::Key_C, Qt::ControlModifier);
  app.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(View(kFacilities).Refusal(), "");
  EXPECT_TRUE(Store());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_TRUE(Data().Facilities == SampleModel("town.bal").Facilities);
}

}  // namespace
}  // namespace tarvo
