/*
 * Types into the market's table grids as a user would, and checks what reaches the model or which
 * cell and message refuse it. What a test needs in the market or the forecasts is put there before
 * Start; later changes go through the driver or straight into Data(). Store takes in what the
 * grids hold and returns whether it was accepted, and Data() then shows the stored records.
 * TakeMessages hands over the messages gathered so far and clears them, so each check sees only
 * what was said since the last one.
 */
#include "desktop/grids/grid_fixture.h"
#include "engine/model/forecast_file.h"

namespace tarvo {
namespace {

using TableGridTest = GridTest;

TEST_F(TableGridTest, WhateverIsBeingTypedIsStoredBeforeACommand) {
  // Ids are stored in hundredths: Key = 100 is number 1, just as a typed 4 is kept as 400 in the
  // sister pair test below.
  market.Barriers.Append({.Key = 100, .Lon1 = 8, .Lat1 = 8, .Lon2 = 9, .Lat2 = 9, .Weight1 = 1, .Weight2 = 1});
  market.RadiusOverrides.Append({100, 100, 2});
  market.SisterPairs.Append({.Key = 100, .Fac1 = 100, .Fac2 = 200});
  market.CorrelationSets.Append({.FacKey = 100, .Entries = {{100, 1, 1}}});
  market.SiteEvaluations.Append({.SiteId = "A"});
  market.FacilityGroups[20] = "1-2";
  app.Work().System().ForecastStrategies = {{.Label = "new", .ShowPopTrend = 1}};
  Start();
  // No Return follows the text, so the cell's editor is still open when Store runs. The lambda
  // returns a copy of the model, taken right after its own entry was stored.
  const auto type = [this](const QString& grid, int row, int col, const QString& text) {
    app.TypeInCell(grid, row, col, text);
    EXPECT_TRUE(Store());
    return Data();
  };
  EXPECT_EQ(type("spHistory", 32, 1, "Checked").ModelHistory[32], "Checked");
  EXPECT_EQ(type("spbarr", 1, 31, "River").Barriers[1].Comment, "River");
  EXPECT_EQ(type("spRadOvr", 1, 3, "3.5").RadiusOverrides[1].Value, 3.5f);
  EXPECT_EQ(type("spSister", 1, 5, "2").SisterPairs[1].Strength2, 2);
  EXPECT_EQ(type("spfacgrp", 14, 1, "1,3").FacilityGroups[14], "1,3");
  EXPECT_EQ(type("spsecgrp", 13, 1, "2-4").SectorGroups[13], "2-4");
  EXPECT_EQ(type("spcorr", 1, 2, "12").CorrelationSets[1].Entries[1].DotCount, 12);
  // Column 2 holds site 1, and an item sits three rows below its number: row 21 is item 18.
  EXPECT_EQ(type("spSite", 21, 2, "Good").SiteEvaluations[1].Items[18], "Good");
  EXPECT_EQ(type("spSite", 23, 2, "Build").SiteEvaluations[1].Analysis, "Build");
  // Row 14 of the same grid was stored in between, which must not disturb the group that was there
  // from the start.
  EXPECT_EQ(Data().FacilityGroups[20], "1-2");

  // Forecast strategies live in the system settings and not in the model, so the returned copy is
  // of no use here.
  type("spForecast", 1, 19, "1.0375");
  EXPECT_EQ(app.Work().System().ForecastStrategies[1].EndFactor[6], 1.0375f);
  EXPECT_EQ(app.Work().System().ForecastStrategies[1].ShowPopTrend, 1);
  app.Type("txtNotInc", "250");
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().CorrelationSets[1].VolNotIncluded, 250);
  app.Type("txtTrafYear", "2011");
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().SiteEvaluations[1].TrafficYear, "2011");
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

// The forecast file has no way to keep a double quote in a label: it is refused where it is typed or pasted.
TEST_F(TableGridTest, AForecastLabelThatTheFileCannotKeepIsRefused) {
  app.Work().System().ForecastStrategies = BuiltInForecasts();
  Start();
  app.TypeInCell("spForecast", 2, 1, "8\" plan");
  app.Key(Qt::Key_Return);
  EXPECT_THAT(
      app.TakeMessages(),
      ElementsAre("The label may not hold a double quote (\"), which the forecast file cannot keep in a label."));
  // The refused label does not hold up the store: the record simply keeps its old text.
  EXPECT_TRUE(Store());
  EXPECT_EQ(app.Work().System().ForecastStrategies[2].Label, "upgrade");
  app.TypeInCell("spForecast", 2, 1, "8-inch plan");
  EXPECT_TRUE(Store());
  EXPECT_EQ(app.Work().System().ForecastStrategies[2].Label, "8-inch plan");
}

TEST_F(TableGridTest, ABarrierNeedsEndsAndWeightsOrCrosspoints) {
  Start();
  app.Focus("spbarr");
  app.Run("mnuEGAppendRow");
  // The appended barrier has two ends of zeros, and each longitude and each latitude draws its own
  // warning: 2 x 2 = 4.
  EXPECT_FALSE(Store());
  EXPECT_EQ(app.TakeMessages().filter("Warning - Barrier 0.00 has a zero latitude or longitude").size(), 4);

  // The eight texts end at the first weight, which just reaches .01. The second, in column 9, is
  // not filled in, so the refusal points there.
  PutRow("spbarr", 1, {"4", "1", "1", "2", "2", "0", "0", "0.01"});
  ExpectRefusal("spbarr", {1, 9}, "Each barrier must have crosspts or 2 weights greater than or equal to .01");
  // A weight keeps the two decimals that its cell shows, as the map's prompt keeps them: none lies between 0 and .01.
  app.TypeInCell("spbarr", 1, 9, "0.005");
  app.Key(Qt::Key_Return);
  EXPECT_THAT(View("spbarr").Refusal(), HasText("Enter a number from 0 to 10, with at most 2 decimals."));
  app.Key(Qt::Key_Escape);
  // With one crosspoint the second weight is no longer asked for, but the crosspoint then needs
  // both its longitude, column 11, and its latitude, column 12.
  Put("spbarr", 1, 10, "1");
  Put("spbarr", 1, 11, "1.5");
  ExpectRefusal("spbarr", {1, 12}, " lat 1 crosspoint is 0.  The number of crosspoints is 1. ");
  Put("spbarr", 1, 12, "1.5");
  Empty("spbarr", 1, 3);
  ExpectRefusal("spbarr", {1, 3}, "Fill in required variable");
  Put("spbarr", 1, 3, "1");
  app.Work().Recalculate();
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().Barriers[1].XptLat[1], 1.5f);
  // The distances count as not computed once the barrier is stored, even though a recalculation
  // was asked for just before.
  EXPECT_FALSE(Data().DistancesComputed);
}

TEST_F(TableGridTest, OverridesExpandGroupsOnceThereIsRoom) {
  market.FacilityGroups[1] = "3,1";
  market.SectorGroups[2] = "2-3";
  market.ModelHdr.MaxCurveOvr = 3;
  Start();
  app.Focus("spCurOvr");
  app.Run("mnuEGAppendRow");
  ExpectRefusal("spCurOvr", {1, 1}, "Fill in required variable");
  Put("spCurOvr", 1, 1, "8");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("8 is not a valid facility id"));
  EXPECT_EQ(Shown("spCurOvr", 1, 1), "");

  // Facility group 1 gives 3 and 1, sector group 2 gives 2 and 3: 2 x 2 = 4 overrides, one more
  // than the limit of 3. The page changes all the same, and the row keeps its group names, ready
  // for another try.
  PutRow("spCurOvr", 1, {"&fg1", "&SG2", "40"});
  app.ShowPage(Page::HeaderInfo);
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("maximum number of curve overrides.")));
  EXPECT_EQ(app.ShownPage(), Page::HeaderInfo);
  EXPECT_EQ(Shown("spCurOvr", 1, 1), "&fg1");

  Data().ModelHdr.MaxCurveOvr = 5;
  EXPECT_TRUE(Store());
  // The expanded rows are ordered by facility and then sector, although the group lists 3 before
  // 1.
  EXPECT_EQ(SheetText(app.Cells("spCurOvr")).simplified(), "1|2|40.00 1|3|40.00 3|2|40.00 3|3|40.00");
  EXPECT_TRUE(Data().CurveOverrides[4] == (OverrideEntry{300, 300, 40}));

  app.Focus("spCurOvr");
  app.Run("mnuEGAppendRow");
  PutRow("spCurOvr", 5, {"1", "3", "20"});
  // The pair 1, 3 is already in row 2. Sorting brings the new row next to it, so the duplicate is
  // refused in row 3 and not in row 5, where it was typed.
  ExpectRefusal("spCurOvr", {3, 2}, "duplicate facility sector pair - please change");

  // The header page only knows of the stored rows.
  Put("spCurOvr", 3, 2, "4");
  // Four stored rows would fit this limit; the five in the grid do not, so the store has to count
  // the grid's own rows.
  Data().ModelHdr.MaxCurveOvr = 4;
  EXPECT_FALSE(Store());
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("maximum number of curve overrides.")));
}

TEST_F(TableGridTest, AmendingALongGroupKeepsAllOfIt) {
  // 150 x 2 + 1 = 301 characters, more than the 200 that can be typed into an empty row. Amending
  // must not cut such a text: it grows to 303.
  const QString fromTheMap = QString("1,").repeated(150) + '2';
  market.SectorGroups[1] = fromTheMap;
  Start();
  app.SelectCell("spsecgrp", 1, 1);
  app.Key(Qt::Key_Return);
  app.Key(Qt::Key_Comma);
  app.Key(Qt::Key_3);
  app.Key(Qt::Key_Return);
  app.TypeInCell("spsecgrp", 2, 1, fromTheMap);
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().SectorGroups[1], fromTheMap + ",3");
  EXPECT_EQ(Data().SectorGroups[2], fromTheMap.left(200));
}

TEST_F(TableGridTest, SisterPairsNeedANumberAndTwoFacilities) {
  market.SisterPairs.Append({.Key = 500, .Fac1 = 100, .Fac2 = 200});
  Start();
  app.Focus("spSister");
  app.Run("mnuEGAppendRow");
  ExpectRefusal("spSister", {2, 1}, "Fill in required variable");
  PutRow("spSister", 2, {"5", "3", "7"});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("7 is not a valid facility id"));
  ExpectRefusal("spSister", {2, 1}, "duplicate sister pair id - please change");
  PutRow("spSister", 2, {"4", "3", "3"});
  // Pair 4 sorts before pair 5, so the row typed second is now row 1.
  ExpectRefusal("spSister", {1, 3}, "Two DIFFERENT facilities are needed for a sister pair");
  Put("spSister", 1, 3, "1");
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().SisterPairs[1].Key, 400);
  // Storing the pair also fills in its barrier, which was not typed.
  EXPECT_NE(Data().SisterPairs[1].SisterBarrier.Lon1, 0);
}

}  // namespace
}  // namespace tarvo
