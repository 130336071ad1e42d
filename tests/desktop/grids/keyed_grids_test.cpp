/*
 * Drives the facility and sector grids as a user would and checks what reaches the model. A test
 * sets up `market`, calls Start, types into cells and then calls Store, which either writes the
 * edits into the records or refuses them with a message at a cell. Stored records are ordered by
 * key, so an edited key can move a record to another index, and several tests depend on that.
 * Other tests compare shown text with the records, or check which computed results an edit makes
 * stale.
 */
#include "desktop/grids/grid_fixture.h"
#include "desktop/grids/keyed_grid.h"

namespace tarvo {
namespace {

using FacilityGridTest = GridTest;

// The store's size, and its observed scripts a unit of size.
constexpr int kSize = 8;
constexpr int kObservedPerSize = 4;
using SectorGridTest = GridTest;

TEST(DataGrids, StoringUneditedGridsChangesNoRecord) {
  for (const QString sample : {"town.bal", "town.p1"}) {
    Driver app;
    app.Open(sample);
    // Read separately from the model in the window, so the comparison below is with data that no
    // grid has touched.
    const Model opened = SampleModel(sample);
    for (const Page page :
         {Page::HeaderInfo, Page::Facilities, Page::Sectors, Page::Barriers, Page::CurveOverride, Page::ImageOverride,
          Page::RadiusOverride, Page::FacilityGroups, Page::SectorGroups, Page::Correlation, Page::SiteEvaluation}) {
      EXPECT_TRUE(app.Work().Grids().Store(page));
    }
    // std::tie holds references and copies nothing. Both models outlive the comparison, which goes
    // through the tables value by value.
    const auto records = [](const Model& m) {
      return std::tie(m.Facilities, m.Sectors, m.Barriers, m.CurveOverrides, m.ImageOverrides, m.RadiusOverrides,
                      m.SisterPairs, m.FacilityGroups, m.SectorGroups, m.CorrelationSets, m.SiteEvaluations,
                      m.ModelHistory);
    };
    EXPECT_TRUE(records(app.Data()) == records(opened));
  }
}

TEST_F(FacilityGridTest, AnEditChangesOnlyItsOwnField) {
  market.Facilities[2].Image = 87.6543f;
  market.Facilities[2].Operation = 2.5f;
  Start();
  Data().Facilities[2].BalDraw = 77;  // As saving does, without telling the grids.
  // Taken after BalDraw is set, so a store that wrote back the whole record as the grid first read
  // it would lose the 77 and fail here.
  Table<Facility> expected = Data().Facilities;
  expected[2].Extra.City = "Dover";

  // The entry is left unconfirmed, so Store has to take it from the open cell. A city feeds no
  // calculation, hence the model still counts as calculated afterwards.
  app.TypeInCell(kFacilities, 2, 47, "Dover");
  EXPECT_TRUE(Store());
  EXPECT_TRUE(Data().Facilities == expected);
  EXPECT_TRUE(Data().IsCalculated());
}

TEST_F(FacilityGridTest, ShowsFormulasAndRepairsRecords) {
  Facility& store = market.Facilities[1];
  store.ScriptCnt = 200;
  store.AvgScript = 12.5f;
  store.Draw = 0.4f;
  store.IntCond = 7;
  store.ImageRank = 4;
  store.VolumeMode = VolumeKind::Unset;
  // Weight 120 is the last one: 15 letters, A to O, with 8 digits each make 120, so its column is
  // headed O8. The zero set here is shown as 100.
  store.LifestyleWeights[120] = 0;
  Start();
  // Column 4 is volume over size, 10,000 / 1,000 = 10.00, and column 39 is scripts times average,
  // 200 * 12.5 = 2,500.
  const std::pair<int, QString> cells[] = {{4, "10.00"},  {8, "1,000"}, {9, "1"},  {11, "0"},   {27, "5"},
                                           {39, "2,500"}, {40, "25.0"}, {59, "1"}, {183, "100"}};
  for (const auto& [col, text] : cells) EXPECT_EQ(Shown(kFacilities, 1, col), text) << col;
  EXPECT_EQ(app.Cells(kFacilities).ColumnAt(183).heading, "O8");
  // The repair reaches the record and not just the cell: the draw of 0.4 has become 1.
  EXPECT_EQ(Data().Facilities[1].Draw, 1);

  // The size follows the total area here, so the volume a unit of size becomes 10,000 / 4,000 =
  // 2.50 without a store or a recalculation.
  Put(kFacilities, 1, FacCol::kTotalArea, "4000");
  EXPECT_EQ(Shown(kFacilities, 1, 8), "4,000");
  EXPECT_EQ(Shown(kFacilities, 1, 4), "2.50");
}

TEST_F(FacilityGridTest, EachColumnMakesStaleWhatItFeeds) {
  struct Case {
    QString grid;
    int col;
    QString text;
    bool distances, pulls, results;
  };
  // True means that the result is still valid after the edit. The three build on each other: in
  // each row, stale distances go with stale pulls and results, and stale pulls with stale results.
  // A new column needs the row for the earliest stage that it feeds.
  const Case cases[] = {
      {kFacilities, 1, "1.5", false, false, false},  {kFacilities, 2, "Other", true, true, true},
      {kFacilities, 9, "80", true, true, false},     {kFacilities, 13, "40", true, false, false},
      {kFacilities, 17, "5", false, false, false},   {kFacilities, 19, "900", true, true, true},
      {kFacilities, 20, "2000", true, false, false}, {kFacilities, 64, "150", true, false, false},
      {kSectors, 4, "900", true, true, false},       {kSectors, 6, "900", true, true, true},
      {kSectors, 10, "5", true, true, false},        {kSectors, 14, "3", true, false, false},
      {kSectors, 32, "3", false, false, false},      {kSectors, 34, "B2", true, false, false},
  };
  for (const Case& edit : cases) {
    // Loads and calculates again, so that all three flags start out set and one case cannot hide
    // what the next one clears.
    Start();
    Put(edit.grid, 1, edit.col, edit.text);
    EXPECT_TRUE(Store());
    EXPECT_EQ(std::tie(Data().DistancesComputed, Data().PullsComputed, Data().ModelComputed),
              std::tie(edit.distances, edit.pulls, edit.results))
        << edit.grid.toStdString() << edit.col;
  }
}

// A blank chain is the store's name where the model is read, so the store takes it so at once and shows it: what a
// save and a read then give is what the grid held.
TEST_F(FacilityGridTest, ABlankChainIsStoredAsTheStoresName) {
  constexpr int kChain = 53;
  Start();
  // Ties the bare column number to its heading, so a shifted column stops the test here and not
  // with a puzzling mismatch below.
  ASSERT_EQ(Driver::Cells(kFacilities).ColumnAt(kChain).heading.trimmed(), "chain");
  const QString name = Data().Facilities[2].Name;
  ASSERT_FALSE(name.isEmpty());
  Empty(kFacilities, 2, kChain);
  EXPECT_TRUE(Store());
  EXPECT_EQ(Data().Facilities[2].Extra.Chain, name);
  EXPECT_EQ(Shown(kFacilities, 2, kChain).trimmed(), name);
  // A copy is mended, which leaves the stored model alone. An empty answer means that reading the
  // record back would find nothing to put right.
  Model read = Data();
  EXPECT_THAT(MendRead(read.Facilities[2]), testing::IsEmpty());
}

TEST_F(FacilityGridTest, RefusesZerosAndBlanksAtTheirCell) {
  const std::pair<int, QString> cases[] = {
      {FacCol::kLatitude, "zero latitude is not allowed - please change"},
      {FacCol::kLongitude, "zero longitude is not allowed - please change"},
      {FacCol::kDraw, "Zero draw is not allowed - please change"},
      {FacCol::kCurve, "Zero curve is not allowed - please change"},
      {FacCol::kImage, "zero image is not allowed in tactics - please change"},
      {FacCol::kTotalArea, "zero size is not allowed - please change"},
  };
  for (const auto& [col, message] : cases) {
    // Tactics is needed for the image case, whose message names that mode. In Balance a typed
    // image is dropped for a store with volume.
    Start(Mode::Tactics);
    Empty(kFacilities, 2, col);
    ExpectRefusal(kFacilities, {2, col}, message);
    // The refused blank must not have reached the record: the facilities still equal those that
    // were loaded.
    EXPECT_TRUE(Data().Facilities == market.Facilities);
  }
}

TEST_F(FacilityGridTest, ARefusedGridKeepsItsEditsAndTheUser) {
  Start();
  Put(kFacilities, 1, 2, "Renamed");
  // Row 1 now repeats the key of row 3. The refusal points at row 3, the later of the two,
  // although row 1 is the one that was edited.
  app.TypeInCell(kFacilities, 1, FacCol::kKey, "3");
  // The second attempt proves that a refusal is not remembered as done: the same command is
  // stopped again with the same message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    app.ShowPage(Page::Barriers);
    EXPECT_THAT(app.TakeMessages(), ElementsAre("duplicate facility number - please change"));
    EXPECT_EQ(app.ShownPage(), Page::Facilities);
  }
  ExpectRefusal(kFacilities, {3, FacCol::kKey}, "duplicate facility number - please change");

  app.TypeInCell(kFacilities, 3, FacCol::kKey, "4");
  app.ShowPage(Page::Barriers);
  EXPECT_EQ(app.ShownPage(), Page::Barriers);
  // The keys are now 3, 2 and 4. Storing puts them in order as 2, 3, 4, so the renamed store has
  // moved from record 1 to record 2.
  EXPECT_EQ(Data().Facilities[2].Name, "Renamed");
}

TEST_F(FacilityGridTest, AnEntryOutOfRangeStopsTheCommandAndStaysOpen) {
  Start();
  app.TypeInCell(kFacilities, 1, FacCol::kCurve, "150");
  app.ShowPage(Page::Sectors);
  EXPECT_EQ(app.ShownPage(), Page::Facilities);
  EXPECT_FALSE(Store());
  // Two commands were stopped, by ShowPage and by Store, yet one message is waiting. It names the
  // upper limit, 99.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("99")));
  EXPECT_TRUE(View(kFacilities).IsEditing());
}

TEST_F(FacilityGridTest, ASalesAreaAboveTheTotalHoldsTheCursorOnce) {
  Start();
  // The total area is 1,000, so 1,200 is too much. The warning keeps the cursor on row 1 once, and
  // the next Down leaves the row. The store still refuses afterwards, this time at the total
  // area's cell and with a capital in its message.
  Put(kFacilities, 1, FacCol::kSalesArea, "1200");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("facility 1.00 has a sales area greater than the total area - error"));
  EXPECT_EQ(View(kFacilities).Active().row, 1);
  app.Key(Qt::Key_Down);
  EXPECT_EQ(View(kFacilities).Active().row, 2);
  ExpectRefusal(kFacilities, {1, FacCol::kTotalArea},
                "Facility 1.00 has a sales area greater than the total area - error");
}

TEST_F(FacilityGridTest, TheSizeFollowsTheAreasOnlyOnceTheyAgree) {
  struct Case {
    SizeBasis key;
    int refusedCol;
    QString refused;
    int fixingCol;
    QString fixing, size, perSize;
  };
  // A store of 800 sales and 1,600 Rx area selling 10,000 scripts: 12.50 a unit of size by its sales area, 6.25 by
  // its Rx area.
  for (const Case& c :
       {Case{SizeBasis::SalesArea, FacCol::kSalesArea, "2000", FacCol::kTotalArea, "2500", "2,000", "5.00"},
        Case{SizeBasis::SalesArea, FacCol::kSalesArea, "2000", FacCol::kSalesArea, "1000", "1,000", "10.00"},
        Case{SizeBasis::TotalArea, FacCol::kTotalArea, "500", FacCol::kSalesArea, "400", "500", "20.00"}}) {
    SCOPED_TRACE((c.refused + " then " + c.fixing).toStdString());
    market.ModelHdr.SizeKey = c.key;
    market.Facilities[1].SalesArea = 800;
    market.Facilities[1].TotalArea = 1600;
    Start();
    const QString size = c.key == SizeBasis::SalesArea ? "800" : "1,600";
    const QString perSize = c.key == SizeBasis::SalesArea ? "12.50" : "6.25";
    Put(kFacilities, 1, c.refusedCol, c.refused);
    EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("has a sales area greater than the total area")));
    EXPECT_EQ(Shown(kFacilities, 1, kSize), size);
    EXPECT_EQ(Shown(kFacilities, 1, kObservedPerSize), perSize);
    Put(kFacilities, 1, c.fixingCol, c.fixing);
    EXPECT_THAT(app.TakeMessages(), IsEmpty());
    EXPECT_EQ(Shown(kFacilities, 1, kSize), c.size);
    EXPECT_EQ(Shown(kFacilities, 1, kObservedPerSize), c.perSize);
  }
}

TEST_F(FacilityGridTest, InBalanceOnlyAStoreWithoutVolumeTakesAnImage) {
  market.Facilities[2].ObsVol = 0;
  Start();
  Put(kFacilities, 1, FacCol::kImage, "55");
  Put(kFacilities, 2, FacCol::kImage, "55");
  EXPECT_TRUE(Store());
  // The image typed for the store with volume is dropped without a message and the record keeps
  // 100. Store still succeeds, so a caller gets no sign of it.
  EXPECT_EQ(Data().Facilities[1].Image, 100);
  EXPECT_EQ(Data().Facilities[2].Image, 55);
  EXPECT_FALSE(Data().PullsComputed);
}

TEST_F(FacilityGridTest, ARekeyedSisterStopsCommandsUntilItsPairIsPutRight) {
  market.SisterPairs.Append({.Key = 700, .Fac1 = 100, .Fac2 = 200, .Strength1 = 1, .Strength2 = 1});
  Start();
  // The pair still names key 200 while the store now has 900. The facility grid's edit is kept all
  // the same: Acme has become the last record. Store returns false because of the pair, and the
  // window moves to the page where it can be corrected.
  Put(kFacilities, 2, FacCol::kKey, "9");
  EXPECT_FALSE(Store());
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Sister Pair 7 has an invalid facility. Please correct immediately"));
  EXPECT_EQ(app.ShownPage(), Page::SisterPairs);
  EXPECT_EQ(Data().Facilities[3].Name, "Acme");

  app.TypeInCell("spSister", 1, 3, "9");
  EXPECT_TRUE(Store());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

TEST_F(FacilityGridTest, ANewDrawOffersToRescaleTheSurvey) {
  market.CorrelationSets.Append({.FacKey = 200, .Entries = {{100, 10, 300}, {200, 20, 350}}});
  Start();
  app.Expect({Yes()});
  // The draw falls from 100 to 50, so agreeing halves the dot values of this facility's survey:
  // 300 to 150 and 350 to 175.
  Put(kFacilities, 2, FacCol::kDraw, "50");
  EXPECT_EQ(ColumnText("spcorr", 3), "150 175");
}

TEST_F(FacilityGridTest, ResultsAndTheSortedOrderOutlastAStore) {
  // Cedar gets twice the volume of each other store, so its result, 50 against 25, can be told
  // apart when the rows change places.
  market.Facilities[1].ObsVol = 20000;
  Start();
  app.SelectCell(kFacilities, 1, 2);
  app.Run("mnuEGSortA");
  app.Work().Recalculate();
  // After the sort, row 1 on screen is Acme, which is record 2. The parking value must go to the
  // record and not to the row number.
  Put(kFacilities, 1, 22, "40");
  EXPECT_TRUE(Store());
  EXPECT_EQ(ColumnText(kFacilities, 2), "Acme Birch Cedar");
  EXPECT_EQ(ColumnText(kFacilities, 16), "25 25 50");
  EXPECT_EQ(Data().Facilities[2].Parking, 40);
  EXPECT_THAT(app.Work().Grids().Rows(GroupKind::Facilities).RecordsOnScreen(), ElementsAre(2, 3, 1));

  // A changed key gives up the sorted order: the rows return to key order, 1, 3, 8, with Acme
  // last.
  Put(kFacilities, 1, FacCol::kKey, "8");
  EXPECT_TRUE(Store());
  EXPECT_EQ(ColumnText(kFacilities, 2), "Cedar Birch Acme");
}

// A grid this large reads its rows on several threads, and styles them after.
TEST_F(FacilityGridTest, ALargeGridShowsAndStylesEveryRow) {
  constexpr Rgb kClosedGrey = 0xD2D2D2;
  // The market ends with 403 stores, the three of the fixture and these 400, so the limit is
  // raised to make room.
  market.ModelHdr.MaxFac = 500;
  for (const int store : OneTo(400)) {
    Facility& facility = market.Store(store % 20, store / 20.0f + 3, "Store " + QString::number(store));
    facility.ObsVol = 1000 + store;
    facility.Closed = store % 9 == 0;
  }
  Start();
  const Sheet& sheet = app.Cells(kFacilities);
  // Stops the test if the grid ever gets too small to be read in parallel, since the checks below
  // would then prove nothing about it.
  ASSERT_GE(sheet.Rows() * sheet.Columns(), 20'000);
  for (const int row : OneTo(sheet.Rows())) {
    const Facility& facility = Data().Facilities[row];
    EXPECT_EQ(sheet.Number(row, FacCol::kKey), facility.Key / 100.0) << row;
    EXPECT_EQ(sheet.Text(row, 2), facility.Name) << row;
    EXPECT_EQ(sheet.Number(row, 3), facility.ObsVol) << row;
    EXPECT_EQ(sheet.Number(row, FacCol::kRecord), row) << row;
    EXPECT_EQ(sheet.FormatAt(row, 2).background == kClosedGrey, facility.Closed) << row;
  }
}

TEST_F(SectorGridTest, ShowsDatesFormulasAndScaledFields) {
  market.ModelHdr.NumExtraCols = 1;
  market.ModelHdr.MarketMonths = 15;
  market.ExtraColumnNames[1] = "Clinics";
  market.Sectors[1].Demographics.PctWhite = 125;
  Start();
  Put(kSectors, 1, 4, "1,250");
  Put(kSectors, 1, SecCol::kPCE, "2");
  Put(kSectors, 1, 10, "10");
  Put(kSectors, 1, 15, "2.65");
  // The text runs from column 4 to 17. Column 9 is 1,250 * 2.00 = 2,500; 10% of it is the 250 in
  // column 12, and the rest is the 2,250 in column 13. The last value, 12.5, is the record's 125
  // in tenths.
  EXPECT_THAT(RowText(app.Cells(kSectors), 1),
              HasText("1,250|1,250|1,000|1,000|2.00|2,500|10.00|0|250|2,250|0.00|2.65|0|12.5|"));
  EXPECT_TRUE(Store());
  // The household size is kept in hundredths, so 2.65 is stored as 265.
  EXPECT_EQ(Data().Sectors[1].Demographics.AvgHHSize, 265);
  EXPECT_EQ(Data().Sectors[1].BasePCE, 2);

  Start(Mode::Tactics);
  const Sheet& sheet = app.Cells(kSectors);
  EXPECT_EQ(sheet.ColumnAt(5).heading, "6/10 Cur Pop");
  EXPECT_EQ(sheet.ColumnAt(7).heading, "3/12 Pop");
  EXPECT_EQ(sheet.ColumnAt(35).heading, "Clinics");
  // With one extra column in the header, column 35 is shown under its own name and the next one
  // stays hidden.
  EXPECT_TRUE(!sheet.ColumnAt(35).hidden && sheet.ColumnAt(36).hidden);
}

// A reload keeps the widths of the columns that did not change, and fits the others as a new grid would be.
TEST_F(SectorGridTest, AReloadFitsEveryColumnAsANewGridDoes) {
  Start();
  const auto widths = [this] {
    std::vector<double> widths;
    for (const int col : OneTo(app.Cells(kSectors).Columns()))
      widths.push_back(app.Cells(kSectors).ColumnAt(col).width);
    return widths;
  };
  // Each pair first lengthens a value and then shortens it, so a column must be able to shrink as
  // well as grow.
  const std::function<void(Model&)> changes[] = {
      [](Model& model) { model.Sectors[2].FloatPct = 1234.5678f; }, [](Model& model) { model.Sectors[2].FloatPct = 1; },
      [](Model& model) { model.Sectors[3].PCE = 98765.4f; }, [](Model& model) { model.Sectors[3].PCE = 1; }};
  for (int change = 0; const auto& make : changes) {
    make(Data());
    app.Work().TablesChanged(DataTable::Sectors);
    const std::vector<double> reloaded = widths();
    // Replacing the model with itself builds the grid anew, which gives the widths to compare
    // with.
    app.Work().ReplaceModel(Data(), {});
    EXPECT_EQ(reloaded, widths()) << "change " << ++change;
  }
}

TEST_F(SectorGridTest, BaseValuesFollowTheirRowInTactics) {
  market.Sectors[1].BasePCE = 7;
  Start(Mode::Tactics);
  Put(kSectors, 1, SecCol::kKey, "9");
  app.SelectCell(kSectors, 1, 1);
  // The new row goes in above the rekeyed sector. Storing orders the keys as 2, 3, 4, 5, 9, so the
  // new sector is then row 4 and the old one row 5.
  app.Run("mnuEGInsertRow");
  for (const int col : {SecCol::kKey, SecCol::kLongitude, SecCol::kLatitude}) Put(kSectors, 1, col, "5");
  EXPECT_TRUE(Store());
  Put(kSectors, 4, SecCol::kPCE, "5");
  Put(kSectors, 5, SecCol::kPCE, "8");
  EXPECT_TRUE(Store());
  EXPECT_EQ(ColumnText(kSectors, 1), "2 3 4 5 9");
  // The new sector takes its first per capita value, 5, as its base. The old one keeps its base of
  // 7 though 8 was typed, and it does so across the new key and the new row number.
  EXPECT_EQ(Data().Sectors[4].BasePCE, 5);
  EXPECT_EQ(Data().Sectors[5].BasePCE, 7);
}

TEST_F(SectorGridTest, ChecksPerCapitaValueAndSegmentAsTheyAreTyped) {
  struct Case {
    LifestyleCoding coding;
    int col;
    QString typed, shown, message;
  };
  using enum LifestyleCoding;
  // A refused entry is replaced by a fallback: O8 with letters, 00 with digits. An accepted one is
  // put in its standard form, a1 as A1 and 5 as 05. A row without a message expects none at all.
  const Case cases[] = {
      {LettersOn, SecCol::kPCE, "0", "10.00", "PCS cannot be zero"},
      {LettersOn, SecCol::kLifestyle, "a1", "A1"},
      {LettersOn, SecCol::kLifestyle, "5", "O8", "should be 2 characters"},
      {LettersOn, SecCol::kLifestyle, "P1", "O8", "1st character"},
      {LettersOn, SecCol::kLifestyle, "A9", "O8", "2nd character"},
      {DigitsOn, SecCol::kLifestyle, "5", "05"},
      {DigitsOn, SecCol::kLifestyle, "90", "00", "between 00 and 89"},
  };
  for (const Case& edit : cases) {
    market.ModelHdr.LifestyleMode = edit.coding;
    Start();
    Put(kSectors, 1, edit.col, edit.typed);
    EXPECT_EQ(Shown(kSectors, 1, edit.col), edit.shown);
    const QString messages = app.TakeMessages().join(u'\n');
    EXPECT_TRUE(edit.message.isEmpty() ? messages.isEmpty() : messages.contains(edit.message))
        << edit.typed.toStdString();
  }
}

}  // namespace
}  // namespace tarvo
