// Drawing, weighting and deleting barriers on the map.
#include "engine/maps/map_colors.h"
#include "path_fixture.h"

namespace tarvo {
namespace {

constexpr int kWeightCol = 8;
constexpr int kCountCol = 10;

class BarrierToolTest : public PathTest {
 protected:
  // Puts a level barrier into the market that Open loads later, so it must be called before Open.
  // The first lies at y = 12 with key 300, the next at y = 13 with key 400. Crosspoints start at x
  // = 17 and go up by 1.
  void AddBarrierWith(int crosspoints) {
    const float y = float(12 + market.Barriers.size());
    Barrier barrier{.Key = 100 * (market.Barriers.size() + 3), .Lon1 = 16, .Lat1 = y, .Lon2 = 28, .Lat2 = y};
    for (const int point : OneTo(crosspoints)) {
      barrier.XptLon[point] = float(16 + point);
      barrier.XptLat[point] = y;
    }
    barrier.NumXpts = std::int16_t(crosspoints);
    market.Barriers.Append(barrier);
  }

  Reply Pick(int bar) {
    return [this, bar](QDialog&) {
      // Barriers count from 1, entries of the list from 0.
      app.Choose("cmbBarID", bar - 1);
      app.Click("cmdOK");
    };
  }
};

TEST_F(BarrierToolTest, ADrawnBarrierTakesCrosspointsAndWeightsAndBendsTheNextCalculation) {
  Open();
  app.Click("cmdAddBar");
  map.Drag({11, 14}, {25, 14});
  // A finished drag hands over to the crosspoint tool by itself, so the next click on the map
  // places a crosspoint.
  EXPECT_TRUE(!app.IsOn("cmdAddBar") && app.IsOn("cmdAddXpt"));
  EXPECT_EQ(map.Shown().cursor().shape(), Qt::CrossCursor);
  map.Click({15, 14});
  EXPECT_EQ(Cell("spbarr", 1, kCountCol), 1);
  Trace("5", "1");
  EXPECT_EQ(Info(2), " distance = 14.403");  // 8, then 5 by 4.

  app.Click("cmdAddWt");
  // The click gives the side point, and its two questions give the weights of the two sides.
  map.Click({20, 18}, {Enter("2"), Enter("10.5")});
  EXPECT_EQ(app.TakeMessages().last(), "10.5 is greater than the maximum of 10.  Ten will be used.");
  EXPECT_EQ(Cell("spbarr", 1, kWeightCol), 2);
  EXPECT_EQ(model.Barriers[1].SideLat, 18);
  EXPECT_FALSE(app.IsOn("cmdAddWt"));

  app.Click("cmdExit");
  EXPECT_EQ(app.ShownPage(), Page::Barriers);
  app.Run("mnuCalcMkt");
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  // The 10.5 was cut to 10, which multiplies the leg of 6.4031 on the store's side: 8 + 64.031 is
  // about 72.03.
  EXPECT_NEAR(model.DistanceMatrix(1, 1), 8 + 10 * 6.4031, 1e-3);  // The store lies on the second side.
}

TEST_F(BarrierToolTest, AnUnfinishedBarrierIsRecalledAndStopsTheNextCommand) {
  Open();
  app.Click("cmdAddBar");
  map.Drag({11, 14}, {25, 14});
  // The barrier has neither crosspoints nor weights yet. Leaving reminds of that, and the
  // calculation then refuses to run.
  app.Click("cmdExit");
  app.Run("mnuCalcMkt");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Do not forget to add the weights and side point to barrier 1",
                                              HasText("must have crosspts or 2 weights")));
}

TEST_F(BarrierToolTest, AFullTableRefusesTheWholeDrag) {
  AddBarrierWith(1);
  // The table is full with the one barrier it already has.
  market.ModelHdr.MaxBar = 1;
  Open();
  app.Click("cmdAddBar");
  map.Drag({11, 18}, {25, 18});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("maximum number of barriers")));
  EXPECT_EQ(model.Barriers, market.Barriers);
  // The refused drag leaves its own tool on and does not pass on to the crosspoints.
  EXPECT_TRUE(app.IsOn("cmdAddBar") && !app.IsOn("cmdAddXpt"));
}

TEST_F(BarrierToolTest, NoBarrierGetsAnEleventhCrosspoint) {
  AddBarrierWith(9);
  Open();
  app.Click("cmdAddXpt");
  map.Click({27, 12});
  // The click before made the tenth crosspoint and ended the tool, so this one adds nothing.
  map.Click({27.5, 12});
  // Barrier 1 is the one barrier there is, so no chooser opens and the refusal comes at once.
  app.Click("cmdAddXpt");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("You have reached the maximum of 10 crosspoints per barrrier",
                                              HasText("Barrier 1 already has the maximum")));
  EXPECT_EQ(model.Barriers[1].XptLon[10], 27);
  EXPECT_FALSE(app.IsOn("cmdAddXpt"));
}

TEST_F(BarrierToolTest, TheChooserRefusesAFullBarrierOnlyForCrosspoints) {
  AddBarrierWith(1);
  AddBarrierWith(10);
  Open();
  app.Click("cmdAddXpt", {[this](QDialog& dialog) {
              // The refusal leaves the chooser open, hence the cancel.
              Pick(2)(dialog);
              app.Click("cmdCancel");
            }});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Barrier 2 already has the maximum")));
  // The same full barrier may be deleted. Choosing it is confirmation enough: no question follows.
  app.Click("cmdDelBar", {Pick(2)});
  EXPECT_EQ(app.Cells("spbarr").Rows(), 1);
  EXPECT_EQ(model.Barriers[1].Key, 300);
  // With one barrier left the chooser gives way to a plain question.
  app.Click("cmdDelBar", {Yes()});
  EXPECT_EQ(map.PixelsOf(kBarrierColor), 0);
  app.Click("cmdDelBar");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Are you sure?", "There are no barriers to delete"));
  EXPECT_FALSE(model.DistancesComputed);
}

TEST_F(BarrierToolTest, DeletesCrosspointsDownToTheLast) {
  AddBarrierWith(2);
  Open();
  app.Click("cmdDelXpt");
  map.Click({15, 12});
  map.Click({15, 12});
  // Of 17 and 18, the click at 15 took the nearer one. The other has moved up into the first
  // place, and the second click could not remove it.
  EXPECT_EQ(Cell("spbarr", 1, kCountCol + 1), 18);
  app.Click("cmdDelXpt");
  app.Click("cmdDelXpt");
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(HasText("the only crosspoint"), "There are no barrier crosspoints that may be deleted "));
  EXPECT_FALSE(app.IsOn("cmdDelXpt"));
}

TEST_F(BarrierToolTest, WeightsFindTheirBarrierAfterAnotherIsDeletedAndMoveNoStore) {
  AddBarrierWith(1);
  AddBarrierWith(1);
  Open();
  app.Click("cmdAddWt", {Pick(2)});
  app.Click("cmdMoveFac", {Yes()});
  // Barrier 2 was picked for its weights and now becomes number 1. The tool has to follow the
  // barrier, not the number.
  model.Barriers.Remove(1);
  app.Work().TablesChanged(DataTable::Barriers);
  map.Drag({20, 18}, {22, 18}, {Enter("3"), Cancel()});
  // The first weight was entered before the cancel and is kept; the second stays at 1.
  EXPECT_THAT((std::array{model.Barriers[1].Weight1, model.Barriers[1].Weight2}), ElementsAre(3, 1));
  // The drag was taken by the weights, so the move tool asked for in between did not carry the
  // store along.
  EXPECT_EQ(model.Facilities[1].Long, 10);
}

}  // namespace
}  // namespace tarvo
