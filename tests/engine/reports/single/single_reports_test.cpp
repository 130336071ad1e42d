/*
 * Checks the reports on a single store: volumes by sector, tract and distance band, what-if
 * tactics, growth forecasts and distances. A fixture sets up one small market with round figures.
 * Tests adjust it and then call a helper that recalculates the market, computes a table for store
 * 1 and formats it. Growth reports take the market directly and rely on an earlier calculation,
 * whereas the distance lists work without one. The last test runs the reports over a series of
 * degenerate markets and asks only that no figure is infinite or undefined.
 */
#include "engine/calc/market.h"
#include "engine/reports/single/direct_distance_reports.h"
#include "engine/reports/single/distance_bands_report.h"
#include "engine/reports/single/growth_reports.h"
#include "engine/reports/single/store_volume_reports.h"
#include "engine/reports/single/tract_forecast_report.h"
#include "engine/reports/single/what_if_report.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// Store 1 has three times the pull of its next-door rival, and a draw of 80. It takes 7,500 from the first sector and
// 12,000 from the second; the third is out of reach and the fourth is empty. So it sells 19,500 / 0.8 = 24,375.
class SingleReports : public testing::Test {
 protected:
  SingleReports() {
    market.ModelMode = Mode::Tactics;
    // Twenty-four months after the March 2009 field date, so forecasts are headed March 2011.
    market.ModelHdr.MarketMonths = 24;
    market.Store(0, 0);
    market.Store(0, 0, "Rival");
    // The rival keeps 1,000 square feet, which gives the site three quarters of whatever float
    // leaves over.
    Site().SalesArea = Site().TotalArea = 3000;
    Site().Draw = 80;
    // Sectors 1 and 3 share tract 12.5 and are pooled by the tract reports, though only the first
    // is within reach.
    market.Area(0, 1, 1000).Tract = 12.5f;
    // A 3-4-5 triangle puts this sector at distance 5.00, to the northeast. Its 20,000 less the
    // 20% float leaves 16,000, of which three quarters is 12,000.
    market.Area(3, 4, 2000).Tract = 3;
    market.Area(0, 7, 3000).Tract = 12.5f;
    market.Area(-0.45f, 0, 0).Tract = 101.02f;
    market.Sectors[2].FloatPct = 20;
    market.Sectors[3].FloatPct = 10;
    // Keys are in hundredths, so the empty fourth sector is printed as 12.05.
    market.Sectors[4].Key = 1205;
  }

  Facility& Site() { return market.Facilities[1]; }

  // Recalculates after a test's changes. Distances are marked stale first so that moved or added
  // stores and sectors are measured again.
  const Model& Calculated() {
    market.MarkStale(Stale::Distances);
    CalcMkt(market, silent);
    return market;
  }

  Sheet BySector(float cutoff) { return RptStVolBySec(market, VolumesBySector(Calculated(), 1, cutoff)); }
  // The cutoff goes to the report here, not to the computation as it does by sector.
  Sheet ByTract(float cutoff) { return RptStVolByCenTrct(market, VolumesByTract(Calculated(), 1), cutoff); }
  Sheet SalesByTract() { return RptSalesByCenTrct(market, ForecastByTract(Calculated(), 1)); }
  Sheet ByDistance(float interval) {
    // value() needs a result, so the interval must be one that can be covered within
    // kMaxReportBands.
    return RptMktShrByDist(market, BandsByDistance(Calculated(), 1, interval, kMaxReportBands).value());
  }
  Sheet Tactics(const Table<Tactic>& tactics) { return RptWhatIf(market, CompareTactics(Calculated(), {1, tactics})); }

  Market market;
  NoFeedback silent;
  // Factors multiply the forecast of 24,375: the first year averages 0.4 and ends at 0.8, the
  // second averages 1.6 and ends at 2.
  ForecastStrategy strategy{.Label = " New store",
                            .Years = 2,
                            .QtrFactor = {{0.2f, 0.4f, 0.6f, 0.8f}},
                            .AvgFactor = {{0.4f, 1.6f}},
                            .EndFactor = {{0.8f, 2}},
                            .CalcMeth = ForecastMethod::ScaleVolume};
};

TEST_F(SingleReports, WhatIfListsTheBaseTheTacticsAndTheirFootnotes) {
  // A tactic gives size, draw, image, curve and radius, and a radius of 0 falls back to 2.00. At
  // 1,000 square feet the site only matches its rival and takes 13,000, which a draw of 50 turns
  // into 26,000. In the second, double size and double image make four times the pull: 80%, or
  // 20,800.
  const Sheet sheet = Tactics({{1000, 50, 100, 50, 0}, {2000, 100, 200, 50, 2, "Remodel"}});
  EXPECT_THAT(RowsFrom(sheet, 1),
              ElementsAre("Facility Map Key = 1|||Acme|||Mar  2011", "",
                          "Tactic|Volume|/Sq.Ft.|Mkt Shr|Size|Draw|Image|Curve|Radius", "",
                          "Base|24,375|8.13|32.50|3,000|80.00|100.00|50.00|2.00", "",
                          "1|26,000|26.00|21.67|1,000|50.00|100.00|50.00|2.00",
                          "2|20,800|10.40|34.67|2,000|100.00|200.00|50.00|2.00", "", "Footnotes", "|2 - Remodel"));
  // Without tactics the sheet ends after the base, with no footnotes.
  EXPECT_EQ(Tactics({}).Rows(), 6);
}

TEST_F(SingleReports, SectorsBelowTheCutoffArePooled) {
  // A share equal to the cutoff is still listed, so only sector 3 is pooled. Floats are weighted
  // by potential: 4,000 / 30,000 = 13.33 for the listed sectors and 7,000 / 60,000 = 11.67 for the
  // area. Outside sales are 24,375 - 19,500 = 4,875.
  EXPECT_THAT(RowsFrom(BySector(60), 3),
              ElementsAre("Facility Map Key = 1|||||Mar  2011||Draw  = 80", "||||||Market Share Cutoff = 60",
                          "Sector|Sector|Expected|% of", "Map Key|Share|Volume|Sales|Pop.|Potential|Float|Miles", "",
                          "1|75.00|7,500|30.77|1,000|10,000|0.00|1.00", "2|60.00|12,000|49.23|2,000|20,000|20.00|5.00",
                          "12.05|75.00|0|0.00|0|0|0.00|0.45", "", "Sub Total|65.00|19,500||3,000|30,000|13.33",
                          "Other Sectors|0.00|0||3,000|30,000|10.00", "TA Total|32.50|19,500||6,000|60,000|11.67", "",
                          "Outside TA||4,875", "Sales Forecast||24,375"));
  // Just above 60, sector 2 joins the pool: 12,000 / 50,000 = 24.00.
  EXPECT_EQ(RowWith(BySector(60.01f), "Other Sectors"), "Other Sectors|24.00|12,000||5,000|50,000|14.00");
  // With no sector listed there is no potential to divide by, so the shares are blank and not
  // zero.
  EXPECT_EQ(RowWith(BySector(99), "Sub Total"), "Sub Total||0||0|0");
  EXPECT_EQ(RowWith(BySector(99), "TA Total"), "TA Total|32.50|19,500||6,000|60,000");
}

TEST_F(SingleReports, WithoutACutoffEverySectorIsListedAboveOneTotal) {
  market.ModelMode = Mode::Balance;
  // In this volume mode sales from beyond the area stay at 20% of the observed 10,000, hence
  // 19,500 + 2,000 = 21,500.
  Site().VolumeMode = VolumeKind::Market;
  const Sheet sheet = BySector(0);
  EXPECT_THAT(RowText(sheet, 3), HasText("Mar  2009"));
  EXPECT_EQ(RowText(sheet, 4), "");
  EXPECT_THAT(RowsFrom(sheet, 13), ElementsAre("TA Total|32.50|19,500||6,000|60,000|11.67", "Total Sales||21,500"));
}

TEST_F(SingleReports, AStoreWithoutADrawHasNoSalesToTakeAPartOf) {
  // Half a percent is treated as no draw at all: the forecast is zero, the percentage of sales is
  // blank and the outside figure becomes 0 - 19,500.
  Site().Draw = 0.5f;
  const Sheet sheet = BySector(1);
  EXPECT_EQ(RowText(sheet, 8), "1|75.00|7,500||1,000|10,000|0.00|1.00");
  EXPECT_EQ(RowWith(sheet, "Outside TA"), "Outside TA||-19,500");
}

TEST_F(SingleReports, TractsComeInOrderUnderTheFieldDate) {
  // The fraction shows how each report prints the draw: 87.5 by tract but 88 by sector.
  Site().Draw = 87.5f;
  const Sheet sheet = ByTract(1);
  EXPECT_EQ(RowText(sheet, 3), "Facility Map Key = 1|||Mar  2009||Draw  = 87.5");
  // Tract 12.5 joins sectors 1 and 3: its share is 7,500 / 40,000 = 18.75 and its float 3,000 /
  // 40,000 = 7.50, but the distance is the plain mean of 1 and 7. The tract without potential has
  // no share or float.
  EXPECT_THAT(RowsFrom(sheet, 8),
              ElementsAre("3.00|60.00|12,000|2,000|20,000|20.00|5.00", "12.50|18.75|7,500|4,000|40,000|7.50|4.00",
                          "101.02||0|0|0||0.45", "", "Total||19,500|6,000|60,000", ""));
  // Row 12 is the total, whose label is aligned by whether a cutoff is given.
  EXPECT_EQ(sheet.FormatAt(12, 1).align, Align::Left);
  EXPECT_EQ(ByTract(0).FormatAt(12, 1).align, Align::Right);
  EXPECT_THAT(RowText(BySector(1), 3), HasText("Draw  = 88"));
}

TEST_F(SingleReports, TheTractForecastWeighsByPopulationAndEndsWithTheWholeStore) {
  // Weighted by 1,000 and 3,000 people, tract 12.5 comes to 25.0% black, 60.0% white and an income
  // of 55,000.
  market.Sectors[1].Demographics = {.PctWhite = 900, .PctBlack = 100, .MedHHInc = 40'000};
  market.Sectors[3].Demographics = {.PctWhite = 500, .PctBlack = 300, .MedHHInc = 60'000};
  market.Sectors[2].Demographics.MedHHInc = 80'000;
  // Raises sector 2 to a potential of 300,000 and sales of 180,000. The tracts then add up to
  // 187,500, and dividing by the draw of 0.8 gives 234,375 for the whole store.
  market.Sectors[2].CurPop = 30'000;
  const Sheet sheet = SalesByTract();
  EXPECT_EQ(RowText(sheet, 6), "Census|to|Tract|2011|%|%|||Potential|Share of|Dollars");
  EXPECT_THAT(
      RowsFrom(sheet, 9),
      ElementsAre("3.00|5.00 mi. NE|0%|30,000|0.0%|0.0%|$80,000|$10.00|300,000|60.0%|180,000",
                  "12.50|4.00 mi. N|0%|4,000|25.0%|60.0%|$55,000|$10.00|40,000|18.8%|7,500",
                  "101.02|.45 mi. W|0%|0|||||0|0.0%|0", "", "Totals/Avgs|||34,000||||$10.00|340,000|55.1%|187,500", "",
                  "Projected Dollars from Beyond TA|||||||||20.0%|46,875", "",
                  "Projected Total Sales (2011)||||||||||234,375"));
  market.ModelHdr.ReportStyle = 1;
  EXPECT_EQ(SalesByTract().Shown(6, 9), "Supermarket");
}

TEST_F(SingleReports, BandsAreCumulatedOutwardsAndTheirSectorsListed) {
  const Sheet sheet = ByDistance(2);
  EXPECT_EQ(sheet.Rows(), 30);
  // The left half describes the band alone and the right half all bands up to it. Cumulated sales
  // stop at 80.00% because the remaining fifth comes from outside the area. An empty band is still
  // printed, and its line in the sector list has no keys.
  EXPECT_THAT(RowsFrom(sheet, 7).first(12),
              ElementsAre("0.00|-|2.00|1,000|75.00|7,500|30.77|1,000|75.00|7,500|30.77",
                          "2.00|-|4.00|0|0.00|0|0.00|1,000|75.00|7,500|30.77",
                          "4.00|-|6.00|2,000|60.00|12,000|49.23|3,000|65.00|19,500|80.00",
                          "6.00|-|8.00|3,000|0.00|0|0.00|6,000|32.50|19,500|80.00", "", "", "Sectors used are:", "",
                          "0.00|-|2.00|1.|12.05", "2.00|-|4.00", "4.00|-|6.00|2.", "6.00|-|8.00|3."));
}

TEST_F(SingleReports, TheSectorListingGrowsUntilEveryKeyIsOnIt) {
  while (market.NumSec() < 203) market.Area(0, 1);
  const Sheet sheet = ByDistance(4);  // 201 sectors in the first band, on 26 lines.
  // Eight keys fit on a line, so the 25th line is on row 37 and key 203 stands alone on row 38,
  // directly above the next band.
  EXPECT_EQ(RowText(sheet, 13), "0.00|-|4.00|1.|12.05|5.|6.|7.|8.|9.|10.");
  EXPECT_THAT(RowsFrom(sheet, 37),
              ElementsAre("|||195.|196.|197.|198.|199.|200.|201.|202.", "|||203.", "4.00|-|8.00|2.|3."));
}

TEST_F(SingleReports, TheGrowthPatternShowsEachYearsAverageAndEnding) {
  // Inflation appears only as a note here: the first year's average remains 24,375 * 0.4 = 9,750.
  market.ModelHdr.Inflation = 3.5f;
  const Sheet sheet = RptGrowthPattern(Calculated(), strategy, 1, silent);
  EXPECT_THAT(RowsFrom(sheet, 1).first(4), ElementsAre("|||TWO-YEAR GROWTH PATTERN - MAP KEY 1", "|||3,000 SQUARE FEET",
                                                       "|||||New store", "|Facility Map Key = 1||||Mar  2011"));
  EXPECT_THAT(RowsFrom(sheet, 8), ElementsAre("||Average|/SqFt|Ending|/SqFt", "", "|1st Year|9,750|3.25|19,500|6.50",
                                              "", "|2nd Year|39,000|13.00|48,750|16.25", "", "|Inflation is 3.5%"));
  // The pattern stops at ten years. Year n is on row 8 + 2n, so row 28 holds the last one.
  strategy.Years = 15;
  const Sheet longest = RptGrowthPattern(market, strategy, 1, silent);
  EXPECT_THAT(RowText(longest, 1), HasText("TEN-YEAR"));
  EXPECT_EQ(longest.Shown(28, 2), "1oth Year");
}

TEST_F(SingleReports, TotalAndSalesTakesItsShareFromTheAverageFactor) {
  // This has to come before the sales area is cleared, so that the volumes still rest on 3,000
  // square feet and only the rate per sales area drops to 0.00.
  Calculated();
  Site().SalesArea = 0;
  // Dollars use the ending factor, 24,375 * 0.8 = 19,500, but the share uses the average factor,
  // 32.50 * 0.4 = 13.00%. The last column is the part from beyond the area, 100 less the draw.
  EXPECT_THAT(RowsFrom(RptGrowthTotSales(market, strategy, 1, silent), 8),
              ElementsAre("1st Year (2011)|$19,500|$0.00|$6.50|13.00%|20%", "",
                          "2nd Year (2012)|$48,750|$0.00|$16.25|52.00%|20%", "", "", "Inflation is 0%"));
  Site().Draw = 99.9f;
  EXPECT_EQ(RptGrowthTotSales(market, strategy, 1, silent).Shown(8, 6), "0.1%     ");
}

TEST_F(SingleReports, QuartersCarriesItsStrategyAndDateInsideThePage) {
  // The factors are numbered from 1, so these are the first and third quarters: 24,375 * 0.16 =
  // 3,900 and 24,375 * 0.64 = 15,600.
  strategy.QtrFactor[1] = 0.16f;
  strategy.QtrFactor[3] = 0.64f;
  const Sheet sheet = RptQuarters(Calculated(), strategy, 1, silent);
  EXPECT_THAT(RowsFrom(sheet, 1).first(2), ElementsAre("|||New store", "|Facility Map Key = 1||Mar  2011"));
  EXPECT_THAT(RowsFrom(sheet, 7),
              ElementsAre("|1st Qtr.|3,900|1.30", "|2nd Qtr.|9,750|3.25", "|3rd Qtr.|15,600|5.20",
                          "|4th Qtr.|19,500|6.50", "", "|1st Year|19,500|6.50", "|2nd Year|48,750|16.25", ""));
}

TEST_F(SingleReports, DirectDistancesAreScaledAndNeedNoResults) {
  // The scale doubles the map distances: sector 2 at 5 is reported as 10.00. Nothing is calculated
  // beforehand, since the list needs only positions.
  market.ModelHdr.MapScale = 2;
  market.ModelHdr.DistUnit = DistanceUnit::Kilometres;
  EXPECT_THAT(RowsFrom(RptDistToSec(market, 1), 3),
              ElementsAre("Facility Map Key = 1|Acme", "", "Sector|Kilometers", "Map Key|To Site", "", "1|2.00",
                          "2|10.00", "3|14.00", "12.05|0.90", "", "", ""));
}

TEST_F(SingleReports, CompetitorsWithoutVolumeAreListedOnlyOnRequest) {
  // Without observed volume the next-door rival drops out of the first sheet, which leaves the new
  // store on row 9.
  market.Facilities[2].ObsVol = 0;
  Facility& rival = market.Store(0, 0.75f, "Corner");
  rival.Checkouts = 3;
  rival.Extra.LocType = "FREE";
  rival.AdjRetail = "Bank";
  rival.Comment = "New";
  rival.XStreet = "Juniper Avenue & Larch Street";
  rival.RxHours = "9-9";

  const Sheet ruled = RptDistToComp(market, 1, Ruling::Lines, Rivals::WithVolume);
  EXPECT_EQ(ruled.Shown(3, 6), "Site  1  -  Acme");
  // A competitor takes two rows, and the cross streets are cut to fit their column on the second.
  EXPECT_THAT(RowsFrom(ruled, 9),
              ElementsAre("|3|Corner|.75 mi. N|$10,000|1,000|3|FREE|Bank|New", "||Juniper Avenue & Larch||||||9-9"));
  EXPECT_EQ(ruled.FormatAt(9, 5).borders, (Edge::Left | Edge::Top).toInt());
  EXPECT_EQ(ruled.FormatAt(10, 10).borders, (Edge::Left | Edge::Right | Edge::Bottom).toInt());

  const Sheet plain = RptDistToComp(market, 1, Ruling::None, Rivals::All);
  // With both rivals listed, two pairs of rows from row 9 on end at row 12. The first shares the
  // site's spot and still gets a direction.
  EXPECT_EQ(plain.Rows(), 12);
  EXPECT_EQ(plain.Shown(9, 4), ".00 mi. SW");
  EXPECT_EQ(plain.FormatAt(9, 5).borders, 0);
}

TEST_F(SingleReports, EveryFigureIsFiniteOnDegenerateMarkets) {
  // A fresh copy is restored before each fault, so that faults do not add up.
  const Market sound = market;
  const std::vector<std::function<void()>> faults{
      [&] { Site().Closed = true; },
      [&] { Site().Draw = 0; },
      [&] { Site().SalesArea = Site().TotalArea = 0; },
      [&] { Site().Image = Site().Curve = 0; },
      [&] { market.Facilities.Resize(1); },
      [&] { market.ModelHdr.MapScale = market.ModelHdr.DefRadius = 0; },
      [&] { std::ranges::fill(market.Sectors, Sector()); },
      [&] { std::ranges::fill(market.Sectors, Sector{.BasePop = 9, .CurPop = 9, .PCE = 1, .FloatPct = 100}); },
  };
  for (int number = 0; const auto& fault : faults) {
    // Adds the fault's number, counted from 1, to a failure message.
    SCOPED_TRACE(++number);
    market = sound;
    fault();
    // The elements are built from left to right, so the first one calculates the faulty market.
    // The second tactic multiplies figures of 1e15; three of them make 1e45, beyond the range of a
    // float.
    std::vector<Sheet> sheets{BySector(0),
                              BySector(1),
                              ByTract(0),
                              SalesByTract(),
                              ByDistance(1),
                              Tactics({Tactic(), {1e15f, 1, 1e15f, 1e15f, 1e15f}}),
                              RptDistToSec(market, 1),
                              RptDistToComp(market, 1, Ruling::Lines, Rivals::All)};
    // These reports get the market as it is and therefore have to follow the sheets above, which
    // have calculated it. The factors keep their defaults here.
    for (const auto method : {ForecastMethod::ScalePull, ForecastMethod::ScaleVolume, ForecastMethod::ScaleShare}) {
      for (const auto report : {RptGrowthPattern, RptGrowthTotSales, RptQuarters})
        sheets.push_back(report(market, {.Years = 3, .CalcMeth = method}, 1, silent));
    }
    // A failing sheet is printed in full, since the check itself does not say which cell is at
    // fault.
    for (const Sheet& sheet : sheets) EXPECT_TRUE(AllFinite(sheet)) << SheetText(sheet).toStdString();
  }
}

}  // namespace
}  // namespace tarvo
