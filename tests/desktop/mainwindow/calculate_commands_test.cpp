/*
 * Runs the commands of the calculate menu on a small market and checks the grids' numbers, the
 * messages and the page shown. A test adjusts the market from TwoStores before it is loaded into a
 * Driver, since the commands work on the loaded model. Answers to a command's dialogs are passed
 * along with it and used in order. Several tests run commands one after another on the same loaded
 * model, so there the order of the steps is part of what is expected.
 */
#include <QLineEdit>

#include "desktop/grids/facility_columns.h"
#include "desktop/platform/spreadsheet/grid.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// Columns of the facility grid; the next line has those of the sector grid. They must follow the
// grids' own order.
constexpr int kCalcVolumeCol = 5, kImageRankCol = 11;
constexpr int kPop2Col = 6, kPCECol = 8, kFloatCol = 10, kRadiusCol = 14;

double FacilityCell(int row, int col) { return Driver::Cells("spfacil1").Number(row, col); }
double SectorCell(int row, int col) { return Driver::Cells("spsector1").Number(row, col); }

// Pulls of 1,000 and 2,000 on a potential of 20,000, of which the stores' observed volumes explain half.
Market TwoStores() {
  Market market;
  // 3,700 + 6,300 = 10,000 observed, out of 20,000.
  market.Store(4, 1).ObsVol = 3700;
  market.Store(1, 1).ObsVol = 6300;
  // A float of 10 percent leaves 18,000 of the potential for the two stores to share.
  market.Area(1, 1, 2000).FloatPct = 10;
  return market;
}

TEST(CalculateMenu, MarketTakesInWhatIsBeingTypedAndShowsTheResults) {
  Driver app;
  app.Load(TwoStores());
  app.Run("mnuCalcMkt");
  // Store 1 has 1,000 of the 3,000 in pulls, a third of 18,000.
  EXPECT_NEAR(FacilityCell(1, kCalcVolumeCol), 6000, 0.5);

  // At its new place the store draws as much as the other one, so each gets half of 18,000. F2 is
  // pressed with the entry still open, and must store it before it calculates.
  app.TypeInCell("spfacil1", 1, FacCol::kLongitude, "1");
  app.Key(Qt::Key_F2);
  EXPECT_NEAR(FacilityCell(1, kCalcVolumeCol), 9000, 0.5);
}

TEST(CalculateMenu, AFailedMarketCheckIsToldOnceAndChangesNothing) {
  Market market = TwoStores();
  // More than the whole potential of 20,000, so the check fails for any command that makes it.
  market.Facilities[1].ObsVol = 50000;
  Driver app;
  app.Load(market);
  // The market is loaded once for all five commands, so a change left behind by one of them would
  // still be seen after the next.
  for (const char* command : {"mnuCalcMkt", "mnuCalcImage", "mnuCalcFltEven", "mnuCalcFltMod", "mnuCalcAdjFlt"}) {
    app.Run(command);
    EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("potential is less"))) << command;
    EXPECT_EQ(app.Data().Sectors, market.Sectors);
    EXPECT_FALSE(app.Data().ModelComputed);
  }
}

TEST(CalculateMenu, WhateverRoutesTheTripsShowsABrokenSisterPair) {
  Market market = TwoStores();
  // Stored ids are hundredths, so this names facility 9, which the market does not have.
  market.SisterPairs.Append({.Key = 100, .Fac1 = 100, .Fac2 = 900});
  Driver app;
  for (const char* command : {"mnuCalcMkt", "mnuCalcImage", "mnuCalcFltMod"}) {
    app.Load(market);
    // Starting from another page shows that the command itself turns to the sister pairs.
    app.ShowPage(Page::Sectors);
    app.Run(command);
    EXPECT_THAT(app.TakeMessages(), testing::Contains(HasText("Sister Pair 1 has an invalid facility"))) << command;
    EXPECT_EQ(app.ShownPage(), Page::SisterPairs) << command;
  }
}

TEST(CalculateMenu, LogFloatAsksAboutTheImages) {
  Market market = TwoStores();
  market.Facilities[1].Image = 80;
  Driver app;
  app.Load(market);
  // The order matters, as the market is not loaded again: Cancel must leave the starting values,
  // No changes the float and keeps the image at 80, and Yes, last, resets the image to 100. The
  // float becomes 50 because the observed volumes explain the other half.
  const std::tuple<QMessageBox::StandardButton, double, double> cases[] = {
      {QMessageBox::Cancel, 10, 80}, {QMessageBox::No, 50, 80}, {QMessageBox::Yes, 50, 100}};
  for (const auto& [answer, floatPct, image] : cases) {
    app.Run("mnuCalcFltLog", {Press(answer)});
    EXPECT_NEAR(SectorCell(1, kFloatCol), floatPct, 1e-4);
    EXPECT_EQ(FacilityCell(1, FacCol::kImage), image);
  }
}

TEST(CalculateMenu, ImageAndThenTheCurveUnderTheCursor) {
  Driver app;
  app.Load(TwoStores());
  app.Run("mnuCalcImage");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Model is Fit!")));
  EXPECT_NEAR(SectorCell(1, kFloatCol), 50, 1e-4);
  // Volume per pull is 3,700 / 1,000 = 3.7 for store 1 and 6,300 / 2,000 = 3.15 for store 2. The
  // two images share 200, an average of 100, in that proportion, which gives store 1 about 108.
  EXPECT_NEAR(FacilityCell(1, FacCol::kImage), 200 * 3.7 / (3.7 + 3.15), 0.01);
  EXPECT_NEAR(FacilityCell(1, kCalcVolumeCol), 3700, 0.5);
  EXPECT_EQ(FacilityCell(1, kImageRankCol), 1);

  // The same command is run from three places: the sector grid, a facility column that is no
  // curve, and a curve. The messages are taken once at the end, so their order tells which place
  // gave which.
  app.Focus("spsector1");
  app.Run("mnuCalcCurve");
  app.SelectCell("spfacil1", 1, FacCol::kDraw);
  app.Run("mnuCalcCurve");
  app.SelectCell("spfacil1", 1, FacCol::kCurve);
  app.Run("mnuCalcCurve");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("You must click on a row"), HasText("Select a curve"),
                                              HasText("Curve has been adjusted")));
  EXPECT_EQ(FacilityCell(1, FacCol::kCurve), 44);
  EXPECT_EQ(FacilityCell(1, kImageRankCol), 2);
}

TEST(CalculateMenu, SectorValuesReachTheGrid) {
  Market market = TwoStores();
  market.Sectors[1].Pop3 = 2300;
  market.Area(2, 2, 10000).Area = 1;
  Driver app;
  app.Load(market);
  app.Run("mnuCalcPop");
  EXPECT_EQ(SectorCell(1, kPop2Col), 2100);

  app.Run("mnuCalcCalcSecRadius", {Enter("*")});
  // This comes after the radii are calculated, so sector 1 ends with the typed value and sector 2
  // with the calculated one. 100 is just out of range; Retry asks again.
  app.Run("mnuCalcUpdSecRadius", {Enter("1"), Enter("100"), Retry(), Enter("99.99")});
  EXPECT_THAT(app.TakeMessages(), testing::Contains("100 is not a valid sector radius (0-99.99)"));
  EXPECT_NEAR(SectorCell(1, kRadiusCol), 99.99, 1e-4);
  EXPECT_NEAR(SectorCell(2, kRadiusCol), 1.4926, 0.005);
}

TEST(CalculateMenu, TheAgeMultiplierIsReadAsTyped) {
  Market market = TwoStores();
  market.Area(2, 2, 2000).Demographics.PctOver65 = 500;
  Driver app;
  app.Load(market);
  const float pce = SectorCell(2, kPCECol);
  app.Type("txtPCEgt65", "x");
  app.Run("mnuCalcPCEage");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("PCE multiplier over 65 must be a number"));
  EXPECT_EQ(app.ShownPage(), Page::HeaderInfo);
  EXPECT_TRUE(User::Find("txtPCEgt65").hasFocus());
  // A multiplier that cannot be read leaves the sector's value alone.
  EXPECT_EQ(SectorCell(2, kPCECol), pce);

  app.Type("txtPCEgt65", "0");
  app.Run("mnuCalcPCEage");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("It will default to 1")));
  EXPECT_EQ(app.TextOf("txtPCEgt65"), "1");

  app.Type("txtPCEgt65", "2");
  app.Run("mnuCalcPCEplus");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Region Household Size")));
  EXPECT_NEAR(SectorCell(2, kPCECol), 12, 1e-4);
}

TEST(CalculateMenu, ClosingAStoreLiftsItsSistersPenalty) {
  Market market = TwoStores();
  market.ModelMode = Mode::Tactics;
  market.SisterPairs.Append({.Key = 100, .Fac1 = 100, .Fac2 = 200, .Strength1 = 1, .Strength2 = 1});
  Driver app;
  app.Load(market);
  app.Focus("spsector1");
  app.Run("mnuCalcCloseFac");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("click on a facility before requesting to close facility"));

  // Distance 4.5 is half as long again as the 3 that remains when store 2, the sister, is closed.
  // Opening it again must bring the penalty back.
  const std::tuple<const char*, float, double> steps[] = {
      {"mnuCalcOpenFac", 4.5, 0.128}, {"mnuCalcCloseFac", 3, 1}, {"mnuCalcOpenFac", 4.5, 0.128}};
  for (const auto& [command, distance, share] : steps) {
    app.SelectCell("spfacil1", 2, FacCol::kDraw);
    app.Run(command);
    // Volumes follow only when the market is calculated again. With its sister closed, store 1
    // takes all 18,000 that the float leaves; with it open, 0.128 x 18,000 = 2,304.
    app.Run("mnuCalcMkt");
    EXPECT_EQ(app.Data().DistanceMatrix(1, 1), distance);
    EXPECT_NEAR(FacilityCell(1, kCalcVolumeCol) / 18000, share, 0.001);
  }
}

}  // namespace
}  // namespace tarvo
