/*
 * Works a Grid in a real window by keyboard, mouse, clipboard and scroll bars, and checks the
 * sheet behind it, the changes it reports and the pixels it paints. The fixture loads a small
 * sheet and turns each CellsChanged signal into one line of text, so a test can compare all the
 * user's actions with a short list. Rows and columns count from 1 in the sheet and in Centre, but
 * from 0 in Qt's own calls such as columnWidth. Later tests swap in larger sheets to check frozen
 * parts, scrolling and column widths.
 */
#include "desktop/platform/spreadsheet/grid.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/window.h"
#include "support/desktop/user.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Columns: a name, a curve, a hidden index, a locked result, a rating, a tick and a note.
Sheet Stores() {
  Sheet sheet(0, 7);
  sheet.ApplyToColumn(1, {.kind = CellKind::Text, .maxLength = 5});
  sheet.ApplyToColumn(2, NumberStyle(2) | Style{.range = Range{1, 99}});
  sheet.ColumnAt(3).hidden = true;
  sheet.ApplyToColumn(4, kLocked);
  sheet.ApplyToColumn(5, {.kind = CellKind::Whole, .range = Range{0, 5}});
  sheet.ApplyToColumn(6, {.kind = CellKind::Check});
  sheet.ApplyToColumn(7, {.kind = CellKind::MultiLine, .maxLength = 4});
  // Five values for seven columns: the tick and the note start empty. "Store" fills the five
  // letters allowed, and 12.3456789 has more digits than the two decimals shown.
  for (const int row : OneTo(3)) sheet.Append({"Store", 12.3456789, row, 7, 1});
  return sheet;
}

class GridTest : public testing::Test, public User {
 protected:
  GridTest() {
    window_.setCentralWidget(Panel(Stack({TextField("other"), &grid_})));
    window_.resize(640, 400);
    // Loaded before the signal is connected, so changes_ holds nothing from the loading.
    grid_.SetSheet(Stores());
    connect(&grid_, &Grid::CellsChanged, [this](const std::vector<CellWrite>& cells) {
      QStringList action;
      // One signal makes one entry, its cells joined by a bar: a paste into three cells reads
      // "B2=2|A3=B|E3=4", while three separate edits would make three entries.
      for (const auto& [row, col, value] : cells) action << ColumnLetters(col) + ShortText(row) + '=' + value.Text();
      changes_ << action.join(u'|');
    });
    window_.Present();
    Focus("grid");
  }

  // The point is right only for the present scroll position and column widths; ask again after
  // either changes, unless the cell is frozen.
  QPoint Centre(int row, int col) const { return grid_.visualRect(grid_.IndexOf({row, col})).center(); }
  void ClickAt(const QPoint& point, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(grid_.viewport(), Qt::LeftButton, keys, point);
    Settle();
  }
  // Anything but plain white counts as ink, grid lines and a selection included.
  bool HasInk(int row, int col) {
    const QImage cell = grid_.viewport()->grab(grid_.visualRect(grid_.IndexOf({row, col}))).toImage();
    return cell.convertToFormat(QImage::Format_Grayscale8) != Blank(cell.size());
  }
  static QImage Blank(const QSize& size) {
    QImage blank(size, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    return blank;
  }

  Window window_{"window"};
  // The window owns the grid once it is laid out in the central widget, so nothing here deletes
  // it.
  Grid& grid_ = *new Grid("grid");
  // Bound once and read after later edits, and even after SetSheet: the tests rely on the grid
  // keeping the same Sheet object throughout.
  const Sheet& cells_ = grid_.Cells();
  QStringList changes_;
};

TEST_F(GridTest, TypingReplacesACellAndMovesOn) {
  TypeInCell("grid", 1, 1, "Corner Drug");
  Key(Qt::Key_Right);
  // The sixth letter and those after it are dropped as they are typed, unlike a paste, which
  // refuses a text that is too long.
  EXPECT_EQ(cells_.Text(1, 1), "Corne");
  TypeInCell("grid", 1, 2, "50");
  Key(Qt::Key_Tab);
  // Column 3 is hidden, so Tab goes from B1 to D1.
  EXPECT_EQ(grid_.Active(), (CellPos{1, 4}));
  TypeInCell("grid", 1, 4, "9");
  // D is locked, so typing there opens no editor and leaves no entry among the changes.
  EXPECT_FALSE(grid_.IsEditing());
  TypeInCell("grid", 1, 5, "3");
  Key(Qt::Key_Return);
  EXPECT_EQ(grid_.Active(), (CellPos{2, 5}));
  Key(Qt::Key_Delete);
  ClickAt(Centre(2, 6));
  EXPECT_EQ(cells_.Number(2, 6), 1);
  EXPECT_THAT(changes_, ElementsAre("A1=Corne", "B1=50", "E1=3", "E2=", "F2=1"));
  EXPECT_EQ(QApplication::focusWidget(), &grid_);
}

TEST_F(GridTest, LookingAndAbandoningChangeNothing) {
  grid_.Set(1, 2, 1000.0 / 3);  // Beyond the range, and with more digits than the editor shows.
  ClickAt(Centre(1, 2));
  QTest::mouseDClick(grid_.viewport(), Qt::LeftButton, {}, Centre(1, 2));
  EXPECT_TRUE(grid_.IsEditing());
  // Return closes an editor, and on a cell that is not being edited it opens one. The untouched
  // editor must not write back its text: 333.33 would lose digits, and is also outside 1 to 99.
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  EXPECT_TRUE(grid_.IsEditing());
  Key(Qt::Key_Up);
  TypeInCell("grid", 2, 2, "5");
  Key(Qt::Key_Escape);
  EXPECT_EQ(cells_.Number(1, 2), 1000.0 / 3);
  EXPECT_THAT(changes_, IsEmpty());
}

TEST_F(GridTest, ARefusedEntryStaysOpenWhereverTheUserGoes) {
  // 100 is just above the limit of 99. A key, a click and a move of the focus each try to leave,
  // and the edit must survive all three.
  TypeInCell("grid", 1, 2, "100");
  Key(Qt::Key_Down);
  ClickAt(Centre(3, 1));
  Focus("other");
  EXPECT_FALSE(grid_.CommitEdit());
  EXPECT_EQ(grid_.Active(), (CellPos{1, 2}));
  EXPECT_THAT(grid_.Refusal(), HasText("from 1 to 99"));
  EXPECT_THAT(changes_, IsEmpty());

  Focus("grid");
  // The key replaces the refused text: the cell becomes 9, not 1009. Leaving then commits it, and
  // the focus stays where the user put it.
  Key(Qt::Key_9);
  Focus("other");
  EXPECT_EQ(cells_.Number(1, 2), 9);
  EXPECT_EQ(grid_.Refusal(), "");
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "other");
}

TEST_F(GridTest, ANoteTakesLinesUpToItsLimit) {
  TypeInCell("grid", 1, 7, "a");
  // In a note, Return adds a line instead of closing the editor. The line break counts towards the
  // limit of four, so "a", the break, "b" and "c" fill it and "d" is dropped; Tab commits.
  Key(Qt::Key_Return);
  for (const Qt::Key key : {Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_Tab}) Key(key);
  EXPECT_EQ(cells_.Text(1, 7), "a\nbc");
}

TEST_F(GridTest, ADragFromATickOnlySelects) {
  QTest::mousePress(grid_.viewport(), Qt::LeftButton, {}, Centre(1, 6));
  QTest::mouseMove(grid_.viewport(), Centre(3, 6));
  // The release is over another cell than the press, so it is no click and the tick in F1 keeps
  // its value.
  QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, {}, Centre(3, 6));
  EXPECT_EQ(grid_.LastBlock(), (Block{1, 6, 3, 6}));
  EXPECT_THAT(changes_, IsEmpty());
}

TEST_F(GridTest, LeavingACellCanBeCancelled) {
  // Returning false keeps the active cell where it is. The first Down reaches row 2; the second,
  // and the click, aim at row 3 and are turned down.
  grid_.OnLeaveCell([](CellPos, CellPos to) { return to.row < 3; });
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  ClickAt(Centre(3, 2));
  EXPECT_EQ(grid_.Active(), (CellPos{2, 1}));
}

TEST_F(GridTest, AReasonWiderThanTheGridIsFoldedWithinIt) {
  window_.resize(320, 400);
  Settle();
  TypeInCell("grid", 1, 2, "100");
  EXPECT_FALSE(grid_.CommitEdit());
  const auto* shown = grid_.findChild<QLabel*>();
  ASSERT_TRUE(shown && shown->isVisible());
  EXPECT_THAT(grid_.Refusal(), HasText("Esc keeps the old value."));
  // The label may not reach over the headings or scroll bars, so it is held against the viewport
  // and not the whole grid.
  const QRect room = grid_.viewport()->geometry();
  EXPECT_TRUE(room.contains(shown->geometry())) << shown->geometry().width() << " in " << room.width();
  EXPECT_GE(shown->height(), shown->heightForWidth(shown->width())) << "Every line of the reason is shown";
}

TEST_F(GridTest, PastedCellsObeyKindRangeAndLock) {
  QApplication::clipboard()->setText("Long name\t2\t8\t6\r\nB\tx\t8\t4\r\nC\r\n");
  // The paste starts at A2 and passes over hidden C, so the four values of a line fall in A, B, D
  // and E. All that is accepted is reported as a single action.
  grid_.SetActive(2, 1);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_THAT(changes_, ElementsAre("B2=2|A3=B|E3=4"));
  EXPECT_EQ(cells_.Text(2, 1), "Store") << "A text too long for its cell is refused, not cut";
  // The count of four fits the long name, the 6 above E's limit of 5, the "x" that is no number,
  // and the "C" for which there is no row 4; the 8s meant for locked D are not in it.
  EXPECT_EQ(grid_.Refusal(),
            "4 values were not pasted.  Row 2, A: The text is too long: it has 9 characters, and may have at most 5.");

  ClickAt(Centre(1, 1));
  ClickAt(Centre(1, 4), Qt::ShiftModifier);
  grid_.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "Store\t12.35\t7\r\n");
  grid_.SetActive(2, 1);
  grid_.Paste();
  // The clipboard's text says 12.35, yet the grid's own copy pastes back with all its digits.
  EXPECT_EQ(cells_.Number(2, 2), 12.3456789);
}

TEST_F(GridTest, FrozenCellsStayInPlaceAndEditsKeepTheView) {
  Sheet sheet(500, 60);
  sheet.look.frozenRows = 2;
  sheet.look.frozenColumns = 1;
  grid_.SetSheet(sheet);
  // Taken before any scrolling and used after it: the clicks below hit A2 only if the frozen cell
  // has not moved.
  const QPoint frozen = Centre(2, 1);
  ClickAt(Centre(4, 3));
  grid_.verticalScrollBar()->setValue(grid_.verticalScrollBar()->maximum());
  grid_.horizontalScrollBar()->setValue(grid_.horizontalScrollBar()->maximum());
  // Extends the block from D4's neighbour C4, the cell clicked before the scrolling, to the last
  // cell; the Ctrl click then adds a second block.
  ClickAt(Centre(500, 60), Qt::ShiftModifier);
  ClickAt(frozen, Qt::ControlModifier);
  EXPECT_THAT(grid_.SelectedBlocks(), ElementsAre(Block{4, 3, 500, 60}, Block{2, 1, 2, 1}));

  QTest::mouseClick(grid_.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(frozen.x(), 5));
  EXPECT_EQ(grid_.LastBlock(), (Block{1, 1, 500, 1}));

  grid_.SetActive(300, 30);
  const QPoint place = Centre(300, 30);
  // The cell must lie beyond the frozen row and column, not hidden beneath them.
  EXPECT_TRUE(grid_.viewport()->rect().contains(place) && place.x() > frozen.x() && place.y() > frozen.y());
  // Row 300 survives the cut to 400 rows, so neither the active cell nor the view may move.
  grid_.Edit([](Sheet& cells) { cells.SetRows(400); });
  Settle();
  EXPECT_EQ(grid_.Active(), (CellPos{300, 30}));
  EXPECT_EQ(Centre(300, 30), place);
  Key(Qt::Key_Home);
  EXPECT_EQ(grid_.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(Centre(300, 1).y(), place.y());
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(grid_.verticalScrollBar()->value(), 0);
  // With no rows there is no cell to be active, and a typed digit must find nothing to edit.
  grid_.Edit([](Sheet& cells) { cells.SetRows(0); });
  Key(Qt::Key_5);
  EXPECT_EQ(grid_.Active(), CellPos());
}

// What the window shows, as painted: a part that was not painted again keeps its old pixels.
QImage Painted(QWidget& widget) {
  // Read from the screen, because QWidget::grab would paint the widget afresh and so hide pixels
  // left over from before.
  const QImage window = widget.screen()->grabWindow(widget.window()->winId()).toImage();
  const double ratio = window.devicePixelRatio();
  const QRect place(widget.mapTo(widget.window(), QPoint()), widget.size());
  // The grabbed image counts device pixels and the widget logical ones: at a ratio of 2, a widget
  // at (10, 20) starts at pixel (20, 40).
  return window.copy(QRect((QPointF(place.topLeft()) * ratio).toPoint(), (QSizeF(place.size()) * ratio).toSize()));
}

// The rows of pixels above `end` that are not the ground, in a strip one pixel wide.
std::vector<int> LinesAt(const QImage& image, double x, int end, QRgb ground) {
  std::vector<int> lines;
  // `x` and `end` are logical, while the rows returned are device pixels; compare lists only from
  // images of the same ratio.
  const double ratio = image.devicePixelRatio();
  for (int y = 0; y < std::min(qRound(end * ratio), image.height()); ++y) {
    // The mask drops the alpha byte, which a colour written as 0xEEEFF1 does not have.
    if ((image.pixel(qRound(x * ratio), y) & RGB_MASK) != (ground & RGB_MASK)) lines.push_back(y);
  }
  return lines;
}

TEST_F(GridTest, RowsLineUpAcrossTheFrozenPartAfterAColumnWidensAtTheEnd) {
  Sheet sheet(60, 12);
  sheet.look.frozenColumns = 2;
  grid_.SetSheet(sheet);
  for (const int step : {0, 1, 2, 3}) {
    grid_.verticalScrollBar()->setValue(grid_.verticalScrollBar()->maximum() - step * 3);
    Settle();
    const int widened = 4;
    // 10 to the power 8, 10, 12 and 14: each pass writes a longer number, so the column has to
    // widen again, each time from a slightly different scroll position near the end.
    grid_.Edit([&](Sheet& cells) { cells.Put(1, widened, Whole(std::pow(10.0, 8 + 2 * step))); });
    Settle();
    const QRect last = grid_.visualRect(grid_.IndexOf({60, 1}));
    const auto linesOf = [&](int col) {
      return LinesAt(Painted(*grid_.viewport()), grid_.visualRect(grid_.IndexOf({60, col})).left() + 2, last.bottom(),
                     qRgb(255, 255, 255));
    };
    const std::vector<int> frozen = linesOf(1);
    // Without this, two empty strips would count as lined up.
    ASSERT_GT(frozen.size(), 10u);
    EXPECT_EQ(linesOf(3), frozen) << step;
    EXPECT_EQ(linesOf(widened + 1), frozen) << step;
    EXPECT_EQ(LinesAt(Painted(*grid_.verticalHeader()->viewport()), 1, last.bottom(), 0xEEEFF1), frozen) << step;
  }
}

TEST_F(GridTest, AColumnKeepsTheWidthItIsDraggedToUntilItIsFitted) {
  QWidget* headings = grid_.horizontalHeader()->viewport();
  // The last pixel of the first column, where its edge can be gripped. Dragged 60 pixels on, it
  // ends at further.x(), which makes the width further.x() + 1.
  const QPoint edge(grid_.columnWidth(0) - 1, 5);
  const QPoint further = edge + QPoint(60, 0);
  QTest::mousePress(headings, Qt::LeftButton, {}, edge);
  QTest::mouseMove(headings, further);
  QTest::mouseRelease(headings, Qt::LeftButton, {}, further);
  grid_.Edit([](Sheet& cells) { cells.Append(); });
  EXPECT_EQ(grid_.columnWidth(0), further.x() + 1);

  // Row 4 is the one just appended. Fitting gives up the dragged width of column 1 and widens
  // column 5, but must not bring back hidden column 3, which is Qt's column 2.
  grid_.Set(4, 5, "A long text in a narrow column");
  grid_.FitColumns();
  EXPECT_LT(cells_.ColumnAt(1).width, 8);
  EXPECT_GT(cells_.ColumnAt(5).width, 15);
  EXPECT_TRUE(grid_.isColumnHidden(2));
}

TEST_F(GridTest, TextsRunOnAndNumbersWidenTheirColumn) {
  Sheet sheet(0, 5);
  // Grid lines would count as ink in HasInk, so they are turned off.
  sheet.look = {.gridLines = false, .textRunsOn = true};
  const QString title = "A title of some length";
  for (const Style& align : {kLeft, kRight, kCentre}) sheet.Append(align, {Value(), Value(), title});
  sheet.Append({Value(), Value(), Value(), Value(), Whole(1234567890123)});
  grid_.SetSheet(sheet);
  Focus("other");
  // Whether the title in column 3 reaches its left and right neighbours: aligned left it runs into
  // column 4, aligned right into column 2, and centred into both.
  const auto sides = [this](int row) { return std::pair(HasInk(row, 2), HasInk(row, 4)); };
  EXPECT_EQ(sides(1), std::pair(false, true));
  EXPECT_EQ(sides(2), std::pair(true, false));
  EXPECT_EQ(sides(3), std::pair(true, true));
  EXPECT_EQ(cells_.ColumnAt(3).width, 8);
  EXPECT_GT(cells_.ColumnAt(5).width, 12);
  // The 13 digits have widened their own column and not run over into the empty cell beside it.
  EXPECT_FALSE(HasInk(4, 4));
}

}  // namespace
}  // namespace tarvo
