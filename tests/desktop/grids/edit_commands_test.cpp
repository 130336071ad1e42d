#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "desktop/grids/data_grid.h"
#include "desktop/grids/data_grids.h"
#include "desktop/grids/grid_fixture.h"
#include "desktop/mainwindow/workspace.h"

namespace tarvo {
namespace {

using EditGridTest = GridTest;
const Reply kYes = Yes();

TEST_F(EditGridTest, AddsRowsUpToTheMaximum) {
  market.ModelHdr.MaxSec = 6;
  Start();
  app.Focus(kSectors);
  for (const QString answer : {"3", "abc", "-1", "2.4"}) app.Run("mnuEGaddx", {Enter(answer)});
  const QStringList messages = app.TakeMessages();
  EXPECT_EQ(messages.filter("above the current maximum number of sectors.  Increase").size(), 1);
  EXPECT_EQ(messages.filter("Please try again with a valid number").size(), 1);
  EXPECT_EQ(ColumnText(kSectors, SecCol::kKey), "1 2 3 4 0 0");
  EXPECT_EQ(View(kSectors).Active().row, 5);
  ExpectRefusal(kSectors, {2, 1}, "Duplicate sector number - please change");
}

TEST_F(EditGridTest, NewFacilitiesInTacticsAreClosedAndKeyedBesideTheirNeighbours) {
  Start(Mode::Tactics);
  app.Focus(kFacilities);
  app.Run("mnuEGaddx", {Enter("2")});
  app.SelectCell(kFacilities, 1, 1);
  app.Run("mnuEGInsertRow");
  EXPECT_EQ(ColumnText(kFacilities, 1), "0.9 1 2 3 3.1 3.2");
  EXPECT_EQ(ColumnText(kFacilities, 60), "1 0 0 0 1 1");
}

TEST_F(EditGridTest, GridsWithFixedRowsKeepThem) {
  market.SiteEvaluations.Append({.SiteId = "A"});
  Start();
  for (const QString grid : {"spHistory", "spSite", "spcorr", "spfacgrp"}) {
    app.Focus(grid);
    const int rows = app.Cells(grid).Rows();
    app.Run("mnuEGDeleteRow");
    app.Run("mnuEGAppendRow");
    EXPECT_EQ(app.Cells(grid).Rows(), rows);
  }
  app.Focus("CmbFac");
  app.Run("mnuEGInsertRow");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Delete row is not available to facility and sector groups",
                                              "Append row is not available to facility and sector groups",
                                              "click on a grid before requesting insert row"));
}

TEST_F(EditGridTest, AnInsertedStrategyIsStored) {
  app.Work().System().ForecastStrategies = {{.Label = "new"}};
  Start();
  app.Focus("spForecast");
  app.Run("mnuEGInsertRow");
  EXPECT_TRUE(Store());
  const ForecastStrategy& added = app.Work().System().ForecastStrategies[1];
  EXPECT_EQ(added.Label, "User1");
  EXPECT_EQ(std::tuple(added.Years, added.EndFactor[3], added.EndFactor[4]), std::tuple(3, 1, 0));
}

TEST_F(EditGridTest, DeletesHighlightedRowsUnlessOneIsProtected) {
  market.SisterPairs.Append({.Key = 100, .Fac1 = 200, .Fac2 = 300});
  Start();
  Highlight(kFacilities, {{1, 1, 2, 1}});
  app.Run("mnuEGDelx", {kYes});
  EXPECT_EQ(app.TakeMessages().last(), "You must delete all sister pairs with facility ID 2 before deleting this row.");
  EXPECT_EQ(app.Cells(kFacilities).Rows(), 3);

  Highlight(kSectors, {{2, 1, 3, 2}, {3, 2, 4, 3}});
  app.Run("mnuEGDelx", {kYes});
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().NumSec(), 1);
  EXPECT_FALSE(Data().DistancesComputed);

  Start(Mode::Tactics);
  app.SelectCell(kFacilities, 1, 1);
  app.Run("mnuEGDeleteRow");
  EXPECT_EQ(app.TakeMessages().last(), "You may not delete a store that was in the balance model");
}

TEST_F(EditGridTest, PasteObeysRangesAndLocksAndIsStored) {
  Start();
  QApplication::clipboard()->setText("80\t55\n90\t55\t1\t1\t150\t3");
  app.SelectCell(kFacilities, 1, FacCol::kDraw);
  app.Run("mnuEGPaste");
  EXPECT_TRUE(Store());
  const Facility& store = Data().Facilities[2];
  EXPECT_EQ(std::tuple(store.Draw, store.Image, store.Curve, store.Radius), std::tuple(90, 100, 50, 3));
  EXPECT_FALSE(Data().PullsComputed);
}

TEST_F(EditGridTest, CopiedCellsPasteBackInPlaceAsTheyWere) {
  market.Store(4, 2, "Dale");
  Start();
  int comment = 1;
  while (Driver::Cells(kFacilities).ColumnAt(comment).heading != "comment") ++comment;
  const QStringList comments = {"Rx", "\"", "\"", "late"};
  for (int row = 1; const QString& text : comments) Put(kFacilities, row++, comment, text);
  Highlight(kFacilities, {{1, comment, 4, comment}});
  app.Key(Qt::Key_C, Qt::ControlModifier);
  app.SelectCell(kFacilities, 1, comment);
  app.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ColumnText(kFacilities, comment), comments.join(u' '));
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_EQ(View(kFacilities).Refusal(), "");
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().Facilities[3].Comment, "\"");
}

// Each end of the range of every number cell of every grid, typed as the range's own words give it: the cell takes it,
// and takes again the text it then shows, pasted from another program. The sector PCS cell, to 9,999.99, shows the
// single nearest that as 9,999.99.
TEST_F(EditGridTest, TheShownTextOfEachEndOfEveryCellsRangeIsTakenAgain) {
  market.ModelHdr.MaxSites = 1;
  market.SiteEvaluations.Append({.SiteId = "A"});
  market.CorrelationSets.Append({.FacKey = 100, .Entries = {{100, 1, 1}}});
  market.Barriers.Append({.Key = 100, .NumXpts = 1});
  market.SisterPairs.Append({.Fac1 = 100, .Fac2 = 200});
  for (auto* overrides : {&market.CurveOverrides, &market.ImageOverrides, &market.RadiusOverrides})
    overrides->Append({.FacKey = 100, .SecKey = 100, .Value = 1});
  Start();
  DataGrids& grids = app.Work().Grids();
  int walked = 0, shownBounds = 0;
  for (int page = 0; page <= static_cast<int>(Page::Forecast); ++page) {
    DataGrid* grid = grids.GridOf(static_cast<Page>(page));
    if (!grid) continue;
    const QString name = grid->View().objectName();
    const Sheet& cells = Driver::Cells(name);
    if (cells.Rows() == 0) {
      ADD_FAILURE() << name.toStdString() << " has no row to walk";
      continue;
    }
    ++walked;
    for (const int col : OneTo(cells.Columns())) {
      const Format format = cells.FormatAt(1, col);
      const bool number = format.kind == CellKind::Number || format.kind == CellKind::Whole;
      if (!number || format.locked || cells.ColumnAt(col).hidden) continue;
      for (const double bound : {format.range.min, format.range.max}) {
        if (std::abs(bound) >= Range().max) continue;
        SCOPED_TRACE(
            QString("%1, %2: %3").arg(name, cells.ColumnLabel(col).simplified(), ShortText(bound)).toStdString());
        Put(name, 1, col, ShortText(bound));
        EXPECT_EQ(View(name).Refusal(), "") << "The bound is taken";
        app.Key(Qt::Key_Escape);
        const QString shown = Shown(name, 1, col);
        if (shown.isEmpty()) continue;  // A key that names no record, which the grid says and empties.
        ++shownBounds;
        QApplication::clipboard()->setText(shown);
        app.SelectCell(name, 1, col);
        app.Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(View(name).Refusal(), "") << "What the cell shows, " << shown.toStdString() << ", is taken again";
        app.Key(Qt::Key_Escape);
      }
    }
    grid->Load();
  }
  EXPECT_EQ(walked, 13);
  EXPECT_GT(shownBounds, 100);
  app.TakeMessages();
}

// A draw below 1 is 1 when the grid loads again, so its cell refuses it, typed or pasted, and keeps the draw in force.
TEST_F(EditGridTest, ADrawThatTheNextLoadWouldChangeIsRefusedAtItsCell) {
  Start();
  const float held = app.Data().Facilities[2].Draw;
  for (const char* typed : {"0.5", ".001", "0"}) {
    SCOPED_TRACE(typed);
    Put(kFacilities, 2, FacCol::kDraw, typed);
    EXPECT_THAT(View(kFacilities).Refusal().toStdString(), testing::StartsWith("Enter a number from 1 to 999,999."));
    app.Key(Qt::Key_Escape);
    app.SelectCell(kFacilities, 2, FacCol::kDraw);
    QApplication::clipboard()->setText(typed);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_THAT(View(kFacilities).Refusal().toStdString(), testing::HasSubstr("Enter a number from 1 to 999,999."));
    app.Key(Qt::Key_Escape);
  }
  EXPECT_TRUE(Store());
  EXPECT_EQ(app.Data().Facilities[2].Draw, held);
  Put(kFacilities, 2, FacCol::kDraw, "1");
  EXPECT_EQ(View(kFacilities).Refusal(), "");
}

// A single rounds 999,999,968 and above up to 1,000,000,000, so a volume cell bound to 999,999,999 takes no more than
// the single below it, 999,999,936; a tract, to 999,999.99, takes no more than 999,999.9375, shown and copied as
// 999,999.94; a dot value, to 9,999,999.99, takes no more than 9,999,999. What the cell shows it takes again, in place.
TEST_F(EditGridTest, ANumberIsRefusedUnlessItsSingleStaysInRangeAndWhatIsShownPastesBackInPlace) {
  const struct {
    const QString& grid;
    const char *heading, *beyond, *refusal, *top, *shown;
  } cases[] = {
      {kFacilities, "yrly scrpt", "999999999", "Enter a number from 0 to 999,999,936.", "999999936", "999,999,936"},
      {kFacilities, "yrly scrpt", "999999968", "Enter a number from 0 to 999,999,936.", "999,999,936", "999,999,936"},
      {kSectors, "tract", "999999.97", "Enter a number from 0 to 999,999.94.", "999999.94", "999999.94"},
      {"spcorr", "dot value", "9999999.5", "Enter a number from 0 to 9,999,999, with at most 2 decimals.", "9999999",
       "9999999.00"},
  };
  market.CorrelationSets.Append({.FacKey = 100, .Entries = {{100, 1, 1}, {200, 1, 1}}});
  Start();
  for (const auto& [grid, heading, beyond, refusal, top, shown] : cases) {
    SCOPED_TRACE(std::string(heading) + " " + beyond);
    int col = 1;
    while (Driver::Cells(grid).ColumnAt(col).heading.trimmed() != heading) ++col;
    Put(grid, 2, col, beyond);
    EXPECT_THAT(View(grid).Refusal().toStdString(), testing::StartsWith(refusal));
    app.Key(Qt::Key_Escape);
    Put(grid, 2, col, top);
    EXPECT_EQ(View(grid).Refusal(), "");
    EXPECT_EQ(Shown(grid, 2, col), shown);
    app.SelectCell(grid, 2, col);
    app.Key(Qt::Key_C, Qt::ControlModifier);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(View(grid).Refusal(), "");
    EXPECT_EQ(Shown(grid, 2, col), shown);
    QApplication::clipboard()->setText(shown);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(View(grid).Refusal(), "") << "What the cell shows, pasted from another program";
  }
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().Facilities[2].ObsVol, 999'999'936.0f);
  EXPECT_EQ(Data().Sectors[2].Tract, 999'999.9375f);
  EXPECT_EQ(Data().CorrelationSets[1].Entries[2].DotValue, 9'999'999.0f);
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

// Into the open editor of another cell, over what it holds: the copy's quotes and the line break that ends its row are
// not part of the text.
TEST_F(EditGridTest, ACopiedCellPastedIntoAnOpenEditorIsTheTextItHeld) {
  market.Store(4, 2, "Dale");
  Start();
  int comment = 1;
  while (Driver::Cells(kFacilities).ColumnAt(comment).heading != "comment") ++comment;
  const QStringList comments = {"\"", "a \"b\"", "\"x\""};
  for (int row = 1; const QString& text : comments) Put(kFacilities, row++, comment, text);
  for (const int row : OneTo(3)) {
    app.SelectCell(kFacilities, row, comment);
    app.Key(Qt::Key_C, Qt::ControlModifier);
    app.SelectCell(kFacilities, 4, comment);
    app.Key(Qt::Key_Return);
    app.Key(Qt::Key_A, Qt::ControlModifier);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    app.Key(Qt::Key_Return);
    EXPECT_EQ(Driver::Cells(kFacilities).Text(4, comment), Driver::Cells(kFacilities).Text(row, comment)) << row;
  }
  EXPECT_EQ(View(kFacilities).Refusal(), "");
}

TEST_F(EditGridTest, APastedGroupIsTakenWholeOrRefusedAsTooLong) {
  const auto ones = [](int count) { return QString("1,").repeated(count); };
  market.FacilityGroups[1] = ones(100) + "2";  // Longer than one may type, so it may grow to the slot's 500.
  market.FacilityGroups[2] = "1-2";
  Start();
  const auto paste = [this](const QString& text) {
    QApplication::clipboard()->setText(text);
    app.SelectCell("spfacgrp", 1, 1);
    app.Run("mnuEGPaste");
    return View("spfacgrp").Refusal();
  };
  const QString refused =
      "1 value was not pasted.  Row %1, Group Description (ex. 1,2,6-9,My Name,20,22-45): The "
      "text is too long: it has %2 characters, and may have at most %3.";
  EXPECT_EQ(paste(ones(249) + "33\n" + ones(100) + "3"), refused.arg("2", "201", "200"));
  EXPECT_EQ(paste(ones(250) + "3\n1-3"), refused.arg("1", "501", "500"));
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().FacilityGroups[1], ones(249) + "33");
  EXPECT_EQ(Data().FacilityGroups[2], "1-3");

  // Into the open box, where typing stops at the limit: over all that it holds, or dropped in at its start.
  enum class Way { Keys, Menu, Drop };
  const auto pasteInto = [this](int row, const QString& text, Way way) {
    app.SelectCell("spfacgrp", row, 1);
    app.Key(Qt::Key_Return);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXPECT_TRUE(box);
    QApplication::clipboard()->setText(text);
    if (way == Way::Drop) {
      QMimeData dragged;
      dragged.setText(text);
      QDragEnterEvent entered({1, 1}, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
      QDropEvent dropped(QPointF(1, 1), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box, &entered);
      QApplication::sendEvent(box, &dropped);
    } else if (way == Way::Menu) {
      app.Key(Qt::Key_A, Qt::ControlModifier);
      QContextMenuEvent asked(QContextMenuEvent::Keyboard, {1, 1}, box->mapToGlobal(QPoint(1, 1)));
      QApplication::sendEvent(box, &asked);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      EXPECT_TRUE(menu);
      for (QAction* item : menu ? menu->actions() : QList<QAction*>()) {
        if (item->text().startsWith("&Paste")) item->trigger();
      }
      if (menu) menu->close();
    } else {
      app.Key(Qt::Key_A, Qt::ControlModifier);
      app.Key(Qt::Key_V, Qt::ControlModifier);
    }
    const QString refusal = View("spfacgrp").Refusal();
    app.Key(Qt::Key_Return);
    return refusal;
  };
  const QString ends = ones(98) + "11,39";  // 201 characters.
  EXPECT_EQ(pasteInto(2, ends, Way::Keys), refused.arg("2", "201", "200"));
  EXPECT_EQ(pasteInto(2, ends, Way::Menu), refused.arg("2", "201", "200"));
  EXPECT_EQ(pasteInto(2, ones(99) + "4", Way::Drop), refused.arg("2", "202", "200"));
  EXPECT_EQ(pasteInto(1, ones(150) + ends, Way::Keys), refused.arg("1", "501", "500"));
  EXPECT_EQ(pasteInto(2, "  " + ones(98) + "1,39 \n", Way::Keys), "") << "Within the limit once trimmed";
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().FacilityGroups[1], ones(249) + "33");
  EXPECT_EQ(Data().FacilityGroups[2], ones(98) + "1,39");
}

// Onto the cell, and into its open editor over all that it holds: each is taken as typing would take it, or refused.
TEST_F(EditGridTest, APasteIsNeitherCutNorJoinedIntoAnotherValue) {
  market.FacilityGroups[1] = "1-2";
  market.Sectors[1].FloatPct = 5;
  Start();
  int type = 1;
  while (Driver::Cells(kFacilities).ColumnAt(type).heading != "facil type") ++type;
  const auto pasteOnto = [this](const QString& grid, int row, int col, const QString& text) {
    QApplication::clipboard()->setText(text);
    app.SelectCell(grid, row, col);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    return View(grid).Refusal().section("  ", 1);
  };
  const auto pasteInto = [this](const QString& grid, int row, int col, const QString& text) {
    app.SelectCell(grid, row, col);
    app.Key(Qt::Key_Return);
    QApplication::clipboard()->setText(text);
    app.Key(Qt::Key_A, Qt::ControlModifier);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    const QString refusal = View(grid).Refusal().section("  ", 1);
    app.Key(Qt::Key_Return);
    return refusal;
  };
  const QString segment =
      "Row 1, Lifestyle Segment: The text is too long: it has 3 characters, and may have at most 2.";
  EXPECT_EQ(pasteOnto(kSectors, 1, SecCol::kLifestyle, "B12"), segment);
  EXPECT_EQ(pasteInto(kSectors, 1, SecCol::kLifestyle, "C34"), segment);
  const QString group =
      "Row 1, Group Description (ex. 1,2,6-9,My Name,20,22-45): The text holds 2 lines, and may have "
      "only one.";
  EXPECT_EQ(pasteInto("spfacgrp", 1, 1, "1,2,3\n4,5,39"),
            "Row 1, Group Description (ex. 1,2,6-9,My Name,20,22-45): The paste holds 2 cells, and the box takes "
            "the text of one.");
  EXPECT_EQ(pasteInto("spfacgrp", 2, 1, "1,3\r\n"), "");
  EXPECT_EQ(pasteOnto("spfacgrp", 1, 1, "\"1,2,3\n4,5,39\""), group);
  EXPECT_THAT(pasteOnto("spfacgrp", 1, 1, QString("1,2") + QChar(0) + "3"),
              HasText("The text holds a control character at character 4, which it may not."));
  const QString tooLong = "Row %1, facil type: The text is too long: it has 6 characters, and may have at most 5.";
  EXPECT_EQ(pasteOnto(kFacilities, 1, type, "     ABCDEF"), tooLong.arg(1));
  EXPECT_EQ(pasteInto(kFacilities, 1, type, "     ABCDEF"), tooLong.arg(1));
  EXPECT_EQ(pasteInto(kFacilities, 2, type, "  XYZ"), "");
  EXPECT_EQ(pasteInto(kFacilities, 3, type, "     ABCDE"), "");
  app.TypeInCell(kSectors, 1, SecCol::kFloatPct, "1e-50");
  app.Key(Qt::Key_Return);
  EXPECT_THAT(View(kSectors).Refusal(), HasText("1e-50 is too near 0 to be kept: enter 0, or a number"));
  app.Key(Qt::Key_Escape);
  EXPECT_TRUE(Store());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_EQ(Data().Sectors[1].Lifestyle, "O8");
  EXPECT_EQ(Data().FacilityGroups[1], "1-2");
  EXPECT_EQ(Data().FacilityGroups[2], "1,3");
  EXPECT_EQ(Data().Facilities[1].Extra.FacType, "");
  EXPECT_EQ(Data().Facilities[2].Extra.FacType, "XYZ");
  EXPECT_EQ(Data().Facilities[3].Extra.FacType, "ABCDE");
  EXPECT_EQ(Data().Sectors[1].FloatPct, 5);
}

TEST_F(EditGridTest, ABlockIsCheckedOnceItIsAllInAndEarnsOneMessage) {
  Start();
  QApplication::clipboard()->setText("9000\t12000");
  app.SelectCell(kFacilities, 1, FacCol::kSalesArea);
  app.Run("mnuEGPaste");
  EXPECT_THAT(app.TakeMessages(), IsEmpty());

  Highlight(kSectors, {{1, SecCol::kPCE, 4, SecCol::kPCE}});
  app.Key(Qt::Key_Delete);
  EXPECT_THAT(app.TakeMessages(), ElementsAre("PCS cannot be zero\n\n4 values were refused in all."));
  EXPECT_EQ(ColumnText(kSectors, SecCol::kPCE), "10 10 10 10");
}

TEST_F(EditGridTest, GroupArithmeticStaysInRangeAndOutOfHiddenColumns) {
  market.Facilities[2].Draw = 3;
  Start();
  Highlight(kFacilities, {{1, 3, 2, 183}, {2, 9, 2, 9}});
  app.Run("mnuEGGrpAdd", {Enter("1")});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("be added to each cell chosen"), "1 draw was held at 99."));
  EXPECT_TRUE(Store());
  const Facility& store = Data().Facilities[2];
  EXPECT_EQ(ColumnText(kFacilities, FacCol::kDraw), "99 4 100") << "A draw is held within 1 to 99";
  EXPECT_EQ(std::tuple(store.TotalArea, store.Image, store.Closed), std::tuple(1001, 101, false));
  EXPECT_EQ(store.VolumeMode, VolumeKind::Market);
  EXPECT_EQ(store.Extra.Address, "");

  app.Work().Recalculate();
  app.TakeMessages();
  Highlight(kSectors, {{1, 4, 2, 6}});
  app.Run("mnuEGGrpMultiply", {Enter("30")});
  EXPECT_EQ(app.TakeMessages().count("You may not change current pop "), 1);
  EXPECT_EQ(ColumnText(kSectors, SecCol::kCurPop), "30000 30000 1000 1000");
  EXPECT_FALSE(Data().ModelComputed);
}

// Draw and curve are held within 1 to 99 alike, and each count of results held at a bound is named.
TEST_F(EditGridTest, GroupArithmeticNamesTheDrawsAndCurvesThatItHolds) {
  const float draws[] = {85, 95, 90};
  for (int fac = 1; fac <= 3; ++fac) market.Facilities[fac].Draw = draws[fac - 1];
  Start();
  const int curve = FacCol::kDraw + 4;
  ASSERT_EQ(Driver::Cells(kFacilities).ColumnAt(curve).heading, "curve");
  const Block draw = {1, FacCol::kDraw, 3, FacCol::kDraw}, curves = {1, curve, 3, curve};
  const auto rows = [](Block block, int first, int last) { return Block{first, block.col, last, block.col2}; };
  const struct {
    std::vector<Block> blocks;
    const char* command;
    const char* operand;
    const char* message;
    const char* draws;
    const char* curves;
  } cases[] = {
      {{draw}, "mnuEGGrpAdd", "10", "2 draws were held at 99.", "95 99 99", "50 50 50"},
      {{draw, curves}, "mnuEGGrpAdd", "-100", "3 draws were held at 1.\n3 curves were held at 1.", "1 1 1", "1 1 1"},
      {{rows(curves, 2, 3)}, "mnuEGGrpAdd", "98.5", "2 curves were held at 99.", "1 1 1", "1 99 99"},
      {{rows(draw, 1, 2), rows(curves, 1, 2)},
       "mnuEGGrpMultiply",
       "200",
       "2 draws were held at 99.\n2 curves were held at 99.",
       "99 99 1",
       "99 99 99"},
      {{rows(draw, 2, 3)}, "mnuEGGrpMultiply", "0", "2 draws were held at 1.", "99 1 1", "99 99 99"},
  };
  for (const auto& [blocks, command, operand, message, drawsAfter, curvesAfter] : cases) {
    Highlight(kFacilities, blocks);
    app.Run(command, {Enter(operand)});
    EXPECT_THAT(app.TakeMessages(), ElementsAre(testing::_, message)) << command << " " << operand;
    EXPECT_EQ(ColumnText(kFacilities, FacCol::kDraw), drawsAfter) << command << " " << operand;
    EXPECT_EQ(ColumnText(kFacilities, curve), curvesAfter) << command << " " << operand;
  }
  Highlight(kFacilities, {{1, FacCol::kDraw, 1, FacCol::kDraw}});
  app.Run("mnuEGGrpAdd", {Enter("1e-50")});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(testing::_, HasText("1e-50 is too near 0 to be kept: enter 0, or a number further from 0")));
  EXPECT_TRUE(Store());
  EXPECT_EQ(std::tuple(Data().Facilities[3].Draw, Data().Facilities[3].Curve), std::tuple(1, 99));
}

// A segment is one of its scheme's codes: a group command whose result is none of them is refused with the grid's words
// and changes no cell, where the store, and a read, would replace it with the default segment.
TEST_F(EditGridTest, GroupArithmeticKeepsASegmentToItsSchemesCodes) {
  market.ModelHdr.LifestyleMode = LifestyleCoding::DigitsOn;
  const char* segments[] = {"85", "05", "00", "40"};
  for (const int sec : OneTo(4)) market.Sectors[sec].Lifestyle = segments[sec - 1];
  Start();
  Highlight(kSectors, {{1, SecCol::kLifestyle, 4, SecCol::kLifestyle}});
  app.Run("mnuEGGrpAdd", {Enter("10")});
  EXPECT_THAT(
      app.TakeMessages(),
      ElementsAre(testing::_, HasText("The resulting number is 95.  Lifestyle Segment should be between 00 and 89")));
  EXPECT_EQ(ColumnText(kSectors, SecCol::kLifestyle), "85 05 00 40");

  Highlight(kSectors, {{2, SecCol::kLifestyle, 4, SecCol::kLifestyle}});
  app.Run("mnuEGGrpAdd", {Enter("1")});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(testing::_));
  EXPECT_TRUE(Store());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_EQ(ColumnText(kSectors, SecCol::kLifestyle), "85 06 01 41");
}

// A result that its field cannot keep is refused with the reason, as the Lifestyle editor refuses a weight, and the
// command changes no cell: neither clamped into the range nor rounded.
TEST_F(EditGridTest, GroupArithmeticKeepsEveryResultExactlyOrChangesNothing) {
  market.Facilities[1].Checkouts = 4;
  market.Facilities[2].Checkouts = 10;
  Start();
  const int checkouts = FacCol::kSalesArea + 4;
  ASSERT_EQ(Driver::Cells(kFacilities).ColumnAt(checkouts).heading, "checkouts");
  const struct {
    Block block;
    const char* command;
    const char* operand;
    QString message;
  } cases[] = {
      {{2, checkouts, 2, checkouts},
       "mnuEGGrpMultiply",
       "1000",
       "Row 2, checkouts: The resulting number is 10000.  The range is 0 to 100."},
      {{1, 3, 1, 3},
       "mnuEGGrpAdd",
       "1e9",
       "Row 1, yrly scrpt: The resulting number is 1.00001E+09.  The range is 0 to 999,999,936."},
      {{1, checkouts, 1, checkouts},
       "mnuEGGrpAdd",
       "0.5",
       "Row 1, checkouts: The resulting number is 4.5.  Enter a whole number from 0 to 100."},
      {{1, checkouts, 3, checkouts},
       "mnuEGGrpMultiply",
       "20",
       "Row 2, checkouts: The resulting number is 200.  The range is 0 to 100."},
      {{1, FacCol::kSalesArea, 2, FacCol::kSalesArea + 1},
       "mnuEGGrpAdd",
       "0.5",
       "Row 1, sales area: The resulting number is 1000.5.  Enter a whole number from 0 to 999,999.\n\n"
       "4 values were refused in all, and no cell changed."},
  };
  const QString before = ColumnText(kFacilities, checkouts);
  for (const auto& [block, command, operand, message] : cases) {
    Highlight(kFacilities, {block});
    app.Run(command, {Enter(operand)});
    EXPECT_THAT(app.TakeMessages(), ElementsAre(testing::_, message)) << command << " " << operand;
  }
  EXPECT_EQ(ColumnText(kFacilities, checkouts), before);
  EXPECT_EQ(ColumnText(kFacilities, FacCol::kSalesArea), "1000 1000 1000");
  EXPECT_EQ(ColumnText(kFacilities, 3), "10000 10000 10000");
  EXPECT_TRUE(Store());
  EXPECT_EQ(std::tuple(Data().Facilities[1].Checkouts, Data().Facilities[2].Checkouts), std::tuple(4, 10));
}

TEST_F(EditGridTest, SortsOnlyTheHighlightedRows) {
  Start();
  Highlight(kSectors, {{2, 1, 4, 1}});
  app.Run("mnuEGSortD");
  EXPECT_EQ(ColumnText(kSectors, 1), "1 4 3 2");
}

TEST_F(EditGridTest, RenumberTakesTheReferencesAlong) {
  market.ImageOverrides.Append({100, 400, 50});
  market.SisterPairs.Append({.Key = 100, .Fac1 = 100, .Fac2 = 200});
  market.CorrelationSets.Append({.FacKey = 300});
  Start();
  app.SelectCell(kFacilities, 1, 2);
  app.Run("mnuEGSortA");
  app.Run("mnuEGRenumber", {kYes});
  EXPECT_EQ(Data().Facilities[3].Name, "Cedar");
  EXPECT_EQ(RowText(app.Cells("spImgOvr"), 1), "3|4|50.00");
  EXPECT_THAT(RowText(app.Cells("spSister"), 1), HasText("1.00|3.00|1.00"));
  EXPECT_EQ(app.Find<QComboBox>("CmbFac").currentText(), "2");
  EXPECT_FALSE(Data().DistancesComputed);
}

TEST_F(EditGridTest, MakesAGroupAndSortsItFirst) {
  market.SectorGroups[1] = "1";
  Start();
  Highlight(kSectors, {{3, 1, 4, 1}, {1, 2, 1, 2}});
  app.Run("mnuEGCreateGroup");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Sector group 2 = 1,3-4"));
  EXPECT_EQ(Shown("spsecgrp", 2, 1), "1,3-4");

  app.Run("mnuEGSecGroupSort", {Enter("3-4,3")});
  EXPECT_EQ(ColumnText(kSectors, 1), "3 4 1 2");
  EXPECT_NE(app.Cells(kSectors).FormatAt(2, 1).background, kWhite);
  EXPECT_EQ(app.Cells(kSectors).FormatAt(3, 1).background, kWhite);
}

TEST_F(EditGridTest, ReplacesAFacilityWithItsOverridesAndSisters) {
  market.CurveOverrides.Append({200, 100, 30});
  market.SisterPairs.Append({.Key = 500, .Fac1 = 100, .Fac2 = 200, .Strength1 = 2});
  Start(Mode::Tactics);
  app.SelectCell(kFacilities, 2, 1);
  app.Run("mnuEGCloseOpen");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Overrides have been created", "Sister pairs have been created"));
  const Facility& added = Data().Facilities[3];
  EXPECT_TRUE(Data().FacClosed(2));
  EXPECT_EQ(std::tuple(added.Key, added.Closed, added.ObsVol, added.Name), std::tuple(210, false, 0, "Acme"));
  EXPECT_EQ(RowText(app.Cells("spCurOvr"), 2), "2.1|1|30.00");
  EXPECT_EQ(RowText(app.Cells("spSister"), 2), "6.00|1.00|2.10|2.00|0.00");

  const Model before = Data();
  app.Run("mnuEGCloseOpen");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("duplicate facility number - please change"));
  EXPECT_TRUE(Data() == before);
}

}  // namespace
}  // namespace tarvo
