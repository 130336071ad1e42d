// Moving, adding, changing and renumbering facilities and sectors on the map.
#include "desktop/grids/facility_grid.h"
#include "desktop/grids/sector_columns.h"
#include "engine/maps/nodes.h"
#include "engine/model/model_file.h"
#include "path_fixture.h"
#include "support/desktop/typed_values.h"

namespace tarvo {
namespace {

TEST_F(PathTest, MovesAStoreInItsSortedRowAndUndoesOnlyTheLastMove) {
  Open();
  // Descending keys put store 1, key 5, into row 3, so the row of the grid and the record number
  // differ from here on.
  app.Work().Grids().Facilities().SortRows(FacCol::kKey, Qt::DescendingOrder, 1, 3);
  app.Click("cmdMoveFac", {Yes()});
  // The press need not hit the node: the nearest store, at (10, 10), is picked up.
  map.Press({11, 11});
  map.Move({18, 15});
  EXPECT_EQ(map.ColorAt({18, 15}), kBlack);
  map.Release({15, 17});
  EXPECT_EQ(map.ColorAt({15, 17}), 0x0000FFu);
  EXPECT_EQ(Cell("spfacil1", 3, FacCol::kLatitude), 17);

  // Pressing and releasing on one spot moves a store too; the nearest is number 2 at (30, 30).
  map.Click({28, 27});
  EXPECT_EQ(NodeOf(model.Facilities[2]), QPointF(28, 27));
  app.Click("cmdUnmoveFac");
  EXPECT_EQ(Cell("spfacil1", 2, FacCol::kLatitude), 30);
  // One move is remembered, so the first cannot be undone once a second has been made.
  app.Click("cmdUnmoveFac");
  EXPECT_EQ(app.TakeMessages().last(), "There is no facility move to undo");

  app.Run("mnuCalcMkt");
  // Store 1 stayed at (15, 17), 5 below sector 1 at (15, 22).
  EXPECT_FLOAT_EQ(model.DistanceMatrix(1, 1), 5);
}

TEST_F(PathTest, MovesASectorUntilADialogForgetsTheUndo) {
  Open();
  Trace("5", "1");
  app.Click("cmdMoveSec", {Yes()});
  map.Drag({16, 23}, {13, 14});
  // The traced distance no longer holds once the sector has moved, so it is wiped.
  EXPECT_EQ(Info(2), "");
  EXPECT_EQ(Cell("spsector1", 1, SecCol::kLongitude), 13);
  Trace("5", "1");
  // The sector is now 3 by 4 away from the store at (10, 10).
  EXPECT_EQ(Info(2), " distance = 5.00");
  EXPECT_FALSE(app.IsOn("cmdMoveSec") || model.DistancesComputed);

  // Opening the dialog is enough to forget the move, even when it is cancelled.
  app.Click("cmdShowSelSec", {Cancel()});
  app.Click("cmdUnmoveSec");
  EXPECT_EQ(app.TakeMessages().last(), "There is no sector move to undo");
}

TEST_F(PathTest, AnEditWaitsForAGridThatCannotBeStored) {
  Open();
  app.Click("cmdNewFac", {Ok()});
  app.Work().Grids().Facilities().Write({{1, FacCol::kCurve, Value()}});  // An emptied curve is 0.
  // Adding a store first has to store the grid. The grid refuses, so the click adds nothing and
  // the count stays 3.
  map.Click({20, 15});
  EXPECT_EQ(app.TakeMessages().last(), "Zero curve is not allowed - please change");
  EXPECT_EQ(model.NumFac(), 3);
}

TEST_F(PathTest, NoStoreIsLabelledWithAnothersVolumeAfterTheGridReordersThem) {
  Open();
  const QImage bare = map.Shown().Image();
  app.Click("OptFac_8");
  EXPECT_NE(map.Shown().Image(), bare);

  // Key 5 becomes 20 and sorts last, so the store moves from record 1 to record 3 while the
  // volumes were worked out for the old order.
  app.TypeInCell("spfacil1", 1, 1, "20");
  app.Key(Qt::Key_Return);
  app.Click("OptFac_0");
  // Without the new order the comparison below would prove nothing, so the test stops here if it
  // did not happen.
  ASSERT_EQ(model.Facilities[3].Key, 2000);
  const QImage reordered = map.Shown().Image();
  app.Click("OptFac_8");
  // Asking for volumes draws no labels until they are calculated again.
  EXPECT_EQ(map.Shown().Image(), reordered);
}

TEST_F(PathTest, PlacesOneStorePerClickOfTheButton) {
  // Room for exactly one more than the three stores of the market.
  market.ModelHdr.MaxFac = 4;
  Open();
  app.Click("cmdNewFac", {Ok()});
  map.Click({20, 21});
  // The tool ended with the first click, so this one places nothing.
  map.Click({22, 15});
  EXPECT_EQ(map.ColorAt({20, 21}), kBlack);
  EXPECT_EQ(Cell("spfacil1", 4, FacCol::kLongitude), 20);
  app.Click("cmdNewFac", {Ok()});
  map.Click({22, 15});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Click on the location of the new facility.", "The new facility is 10",
                                              testing::_, HasText("currently at its maximum")));
  app.Run("mnuCalcMkt");
  // The new store takes part in the calculation like the others.
  EXPECT_GT(model.FacVolume[4], 0);
}

TEST_F(PathTest, ChangesTheNearestOpenStoreWholeOrNotAtAll) {
  // The click below falls right on this store. As it is closed, the nearest open one answers,
  // which is facility 9 at (14, 28).
  market.Facilities[1].Closed = true;
  Open();
  app.Click("cmdChgFac", {Ok()});
  EXPECT_EQ(app.Find<QPushButton>("cmdChgFac").text(), "Stop Chg");
  map.Click({10, 10}, {[this](QDialog& dialog) {
              EXPECT_EQ(app.TextOf("lblID"), "Facility 9");
              // The curve is good and the radius is not. Both are checked before either is
              // written, so the curve stays 50 and the calculated results stay valid.
              app.Filling({{"txtCurve", "70"}, {"txtRadius", "1e40"}}, "cmdChange")(dialog);
              app.Click("cmdCancel");
            }});
  EXPECT_EQ(app.TakeMessages().last(), "Radius: Enter a number from 0 to 99.99.");
  EXPECT_EQ(model.Facilities[3].Curve, 50);
  EXPECT_TRUE(model.IsCalculated());

  map.Click({14, 27}, {app.Filling({{"txtCurve", "70"}, {"txtDraw", "1.5"}, {"txtRadius", "3"}}, "cmdChange")});
  const Facility& store = model.Facilities[3];
  EXPECT_THAT((std::array{store.Curve, store.Draw, store.Radius}), ElementsAre(70, 1.5, 3));
  EXPECT_EQ(Cell("spfacil1", 3, FacCol::kCurve), 70);
  // Distances depend on where the stores stand, so they survive; the pulls depend on the changed
  // values and do not.
  EXPECT_TRUE(model.DistancesComputed && !model.PullsComputed);
}

// What the cells of the facility or sector would refuse, the change refuses with the reason, and changes nothing.
TEST_F(PathTest, AChangeThatTheCellsRefuseIsRefusedWithTheReason) {
  Open();
  const Model before = model;
  // Stores and sectors share the boxes: for a sector txtCurve holds the float and txtDraw the PCS.
  const struct {
    const char *tool, *box, *typed, *reason;
  } cases[] = {
      {"cmdChgFac", "txtCurve", "0", "Curve: Enter a number from 1 to 99."},
      {"cmdChgFac", "txtRadius", "500", "Radius: Enter a number from 0 to 99.99."},
      {"cmdChgFac", "txtDraw", "-1", "Draw: Enter a number from 1 to 999,999."},
      {"cmdChgFac", "txtDraw", "0.5", "Draw: Enter a number from 1 to 999,999."},
      {"cmdChgFac", "txtCurve", "x", "x is not a valid number"},
      {"cmdChgSec", "txtCurve", "150", "Float: Enter a number from 0 to 100."},
      {"cmdChgSec", "txtDraw", "1e30", "PCS: Enter a number from 0 to "},
  };
  for (const auto& [tool, box, typed, reason] : cases) {
    SCOPED_TRACE(std::string(box) + " " + typed);
    app.Click(tool, {Ok()});
    map.Click({14, 27}, {[&](QDialog& dialog) {
                app.Filling({{box, typed}}, "cmdChange")(dialog);
                app.Click("cmdCancel");
              }});
    EXPECT_THAT(app.TakeMessages().last(), HasText(reason));
    // Turns the tool off again, so that the next case can turn it on.
    app.Click(tool);
  }
  EXPECT_TRUE(model.Facilities == before.Facilities && model.Sectors == before.Sectors);
}

// Each box of the change takes its value by the rule of the field that it writes: a value kept is what a save and a
// read of the model give back, and one refused changes nothing.
TEST_F(PathTest, TheChangeWritesEachValueThroughTheDoorAndASaveAndAReadGiveBackWhatItKept) {
  // A box, the tool that shows it, the rule of the field that it writes, and that field of the record changed as the
  // box shows it.
  struct Box {
    const char *tool, *box;
    FieldRule rule;
    std::function<QString(const Model&)> held;
  };
  // Finds the record type from the table, so the rule and the reader come from the same field. The
  // reader takes the model as an argument and serves both the open model and the one read back.
  const auto of = [](const char* tool, const char* box, auto records, int index, auto field) {
    using Record = std::remove_cvref_t<decltype((std::declval<Model>().*records)[index])>;
    return Box{tool, box, RuleOf<Record>(field), [=](const Model& m) { return ShortText((m.*records)[index].*field); }};
  };
  const Box boxes[] = {
      of("cmdChgFac", "txtCurve", &Model::Facilities, 3, &Facility::Curve),
      of("cmdChgFac", "txtDraw", &Model::Facilities, 3, &Facility::Draw),
      of("cmdChgFac", "txtRadius", &Model::Facilities, 3, &Facility::Radius),
      of("cmdChgSec", "txtCurve", &Model::Sectors, 1, &Sector::FloatPct),
      of("cmdChgSec", "txtDraw", &Model::Sectors, 1, &Sector::PCE),
      of("cmdChgSec", "txtRadius", &Model::Sectors, 1, &Sector::Radius),
  };
  const QString path = app.Path("changed.bal");
  NoFeedback silent;
  Open();
  const Model opened = model;
  for (const auto& [tool, box, rule, held] : boxes) {
    SCOPED_TRACE(std::string(tool) + " " + box);
    const auto change = [&](const QString& typed, bool kept) {
      Open();  // Afresh, with the market as it was.
      app.Click(tool, {Ok()});
      map.Click({14, 27}, {[&](QDialog& dialog) {
                  app.Filling({{box, typed}}, "cmdChange")(dialog);
                  // A value that is kept closes the dialog; a refused one leaves it open.
                  if (!kept) app.Click("cmdCancel");
                }});
      app.Click(tool);
      return app.TakeMessages();
    };
    for (const QString& typed : KeptWhenTyped(rule)) {
      // These are the messages of a change that succeeds, kept to be subtracted from those of a
      // refused one.
      const QStringList asked = change(typed, true);
      // Compared as text, so a value that was rounded or clipped on the way would show.
      EXPECT_EQ(held(model), typed);
      SaveModel(model, path);
      EXPECT_EQ(held(ReadData(path, silent).value()), typed) << "through a save and a read";
      for (const QString& refused : RefusedWhenTyped(rule)) {
        QStringList said = change(refused, false);
        // Takes out one copy of each usual message. What is left can only come from the refusal.
        for (const QString& question : asked) said.removeOne(question);
        EXPECT_THAT(said, testing::Not(IsEmpty())) << refused.toStdString() << ": a refusal says why";
        EXPECT_TRUE(model.Facilities == opened.Facilities && model.Sectors == opened.Sectors) << refused.toStdString();
      }
    }
  }
}

TEST_F(PathTest, ChangesASector) {
  Open();
  app.Click("cmdChgSec", {Ok()});
  // Sector 2 is the nearest to this spot.
  map.Click({21, 20}, {app.Filling({{"txtCurve", "12"}, {"txtDraw", "8"}}, "cmdChange")});
  EXPECT_EQ(model.Sectors[2].FloatPct, 12);
  EXPECT_EQ(Cell("spsector1", 2, SecCol::kPCE), 8);
}

class RenumberTest : public PathTest {
 protected:
  // In the order 9, 5, 7.
  void ClickAll(const QList<Reply>& replies) {
    map.Click({14, 28});
    map.Click({10, 10});
    // The replies go with the last click, because the questions come once the last store has its
    // number.
    map.Click({30, 30}, replies);
  }
};

TEST_F(RenumberTest, WhateverNamesAStoreFollowsItEvenOutOfKeyOrder) {
  // The records now run 7, 5, 9. The clicks make 9 into 1, 5 into 2 and 7 into 3, so a lookup that
  // relied on sorted keys would miss.
  std::swap(market.Facilities[1], market.Facilities[2]);
  market.Facilities[3].BalDraw = 77;
  market.ImageOverrides = {{500, 100, 80}, {900, 100, 90}};
  market.SisterPairs = {{.Key = 100, .Fac1 = 500, .Fac2 = 700, .Strength1 = 1, .Strength2 = 1}};
  market.CorrelationSets = {{.FacKey = 700}};
  Open();
  app.Click("cmdReNum");
  ClickAll({No(), No(), Yes()});

  EXPECT_FALSE(app.IsShown("FrmDP") || model.DistancesComputed);
  // The whole record moves with its key: former store 9 is now first and still has its 77.
  EXPECT_EQ(model.Facilities[1].BalDraw, 77);
  EXPECT_EQ(Cell("spfacil1", 2, FacCol::kKey), 2);
  EXPECT_EQ(Cell("spfacil1", 2, FacCol::kLongitude), 10);
  // Key 900 became 100 and 500 became 200, and the entries are in key order again.
  EXPECT_THAT(model.ImageOverrides, ElementsAre(OverrideEntry{100, 100, 90}, OverrideEntry{200, 100, 80}));
  // Fac2 of the pair was 7 and is now 3.
  EXPECT_EQ(Cell("spSister", 1, 3), 3);
  EXPECT_EQ(model.CorrelationSets[1].FacKey, 300);
}

TEST_F(RenumberTest, AZoomNumbersNothingAndLeavingAsksFirst) {
  Open();
  app.Click("cmdReNum");
  app.Click("cmdZoom");
  // The drag passes over the map while stores are being numbered, but it belongs to the zoom and
  // must not number one.
  map.Drag({11, 11}, {20, 20});
  app.Click("cmdFullView");
  map.Click({14, 28});
  map.Click({14, 28});
  EXPECT_EQ(app.TakeMessages().last(), "This facility has already been renumbered.");
  // The store at (10, 10) still waits for its number; the one clicked has turned black.
  EXPECT_THAT((std::array{map.ColorAt({10, 10}), map.ColorAt({14, 28})}), ElementsAre(0xFF0000, kBlack));

  app.Expect({No()});
  app.Find("FrmDP").close();
  // The No keeps the window open with the tool and its count intact.
  EXPECT_TRUE(app.IsShown("FrmDP") && app.IsOn("cmdReNum"));
  ClickAll({No(), Yes()});
  EXPECT_FALSE(app.IsOn("cmdReNum"));
  // The last replies give the renumbering up, so the keys are as they were.
  EXPECT_EQ(model.Facilities[1].Key, 500);
}

TEST_F(RenumberTest, ARefusedGridChangesNoKeyAndLosesNoClick) {
  // Smaller than the sales area, which the grid refuses when it is stored.
  market.Facilities[2].TotalArea = 10;
  market.CurveOverrides = {{900, 100, 60}};
  Open();
  app.Click("cmdReNum");
  ClickAll({Yes()});
  EXPECT_THAT(app.TakeMessages().last(), HasText("sales area greater than the total area"));
  EXPECT_TRUE(app.IsShown("FrmDP"));
  // The grid is stored before the first key changes, so a refusal leaves stores and overrides
  // matching each other.
  EXPECT_EQ(Cell("spfacil1", 1, FacCol::kKey), 5);
  EXPECT_EQ(model.CurveOverrides[1].FacKey, 900);

  app.Work().Grids().Facilities().Write({{2, FacCol::kTotalArea, 2000}});
  // All the stores have their numbers already, so this click merely brings the question back, and
  // the kept order still makes 9 into 1.
  map.Click({10, 10}, {Yes()});
  EXPECT_EQ(model.CurveOverrides[1].FacKey, 100);
}

}  // namespace
}  // namespace tarvo
