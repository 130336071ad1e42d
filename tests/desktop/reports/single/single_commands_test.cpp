/*
 * Runs the reports on a single facility, and the what-if dialog, on a market small enough to work
 * out by hand. The first tests go through the menu items, their questions, codes and refusals. The
 * later ones use the dialog's two fields and its grid of tactics, then compare the grid with the
 * report that the run writes. Two equal stores share a potential of 10,000, so a plain forecast is
 * 5,000, and many of the expected figures follow from that.
 */
#include "desktop/reports/single/single_commands.h"

#include "desktop/platform/spreadsheet/grid.h"
#include "engine/analysis/what_if.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"

namespace tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Two equal stores a mile from a sector with a potential of 10,000. The second has key 12.5 and no observed volume.
Market Village(Mode mode = Mode::Tactics) {
  Market market;
  market.ModelMode = mode;
  market.Store(0, 0).ObsVol = 4000;
  Facility& rival = market.Store(0, 0, "Rival");
  // Keys are held in hundredths, so 1250 is typed and shown as 12.5.
  rival.Key = 1250;
  rival.ObsVol = 0;
  market.Area(0, 1);
  return market;
}

Reply EnterUnder(const QString& title, const QString& text) {
  // Copies both strings into the reply, which is called only after this function has returned. The
  // title is checked before the answer is given, because the answer may close the dialog.
  return [=](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), title);
    Enter(text)(dialog);
  };
}

class SingleCommands : public testing::Test {
 protected:
  SingleCommands() { app.Load(Village()); }

  Driver app{BindSingleReports};
};

TEST_F(SingleCommands, EachComesFromItsMenuItemUnderItsCodeAndLeavesTheModelAlone) {
  struct Case {
    QString menuItem, title;
    QList<Reply> further;
    QString code, text;
  };
  const QString distance = "Market Shares By Distance", growth = "Growth Pattern Report";
  // The end factor of 2 turns the store's 5,000 into the 10,000 that the growth cases look for.
  app.Work().System().ForecastStrategies = {{}, {.EndFactor = {{2}}, .CalcMeth = ForecastMethod::ScaleVolume}};
  // Calculates first, so that the copy already holds the results and a later difference can only
  // come from the reports.
  ASSERT_TRUE(app.Work().PrepareReport(""));
  const Model before = app.Data();
  // The distance cases need the band that holds the sector one mile away: with an interval of 3 it
  // is the first, 0 to 3, and with .6 the second, 0.60 to 1.20.
  for (const Case& c : {
           Case{"mnuRptStVolBySec", "Store Volume by Sector", {}, "T6", "Sales Forecast||5,000"},
           Case{"mnuRptStoreVolByCensusTract", "Store Volume by Census Tract", {}, "BCT", "Total||5,000|1,000|10,000"},
           Case{"mnuRptMktShrByDist", distance, {Enter("3")}, "T7", "0.00|-|3.00|1,000|50.00"},
           Case{"mnuRptMktShrByDist2", distance, {Enter(".6")}, "T7", "0.60|-|1.20|1,000|50.00"},
           Case{"mnuRptGrowthPattern", growth, {Enter("2")}, "T8", "1st Year|0|0.00|10,000|10.00"},
           Case{"mnuRptGrowthTotalSales", "Growth Pattern - Total & Sales", {Enter("2")}, "T8c", "(2009)|$10,000"},
           Case{"mnuRptQuarters", growth, {Enter("2")}, "T13", "1st Year|10,000|10.00"},
           Case{"mnuRptSalesByCensusTract", distance, {}, "T14", "10,000|50.0%|5,000"},
           Case{"mnuRptDistSec", distance, {}, "DS", "\n1|1.00"},
           Case{"mnuRptDistCompAll", distance, {}, "DC", "|12.5|Rival|.00 mi. SW"},
       }) {
    SCOPED_TRACE(c.menuItem.toStdString());
    // The facility is asked for first, under the report's own title, and any further questions
    // follow.
    app.Run(c.menuItem, QList{EnterUnder(c.title, "1")} + c.further);
    EXPECT_EQ(app.ShownPage(), Page::Report);
    EXPECT_EQ(app.Work().ReportCode(), c.code);
    EXPECT_THAT(SheetText(app.Report()), HasText(c.text));
  }
  EXPECT_TRUE(app.Data() == before);

  // In Balance the same two items carry other codes: B5 instead of T6 and B7 instead of T7.
  app.Load(Village(Mode::Balance));
  app.Run("mnuRptStVolBySec", {Enter("12.5")});
  EXPECT_EQ(app.Work().ReportCode(), "B5");
  app.Run("mnuRptMktShrByDist2", {Enter("12.5"), Enter("1")});
  EXPECT_EQ(app.Work().ReportCode(), "B7");
}

TEST_F(SingleCommands, TheCompetitorItemsDifferInLinesAndInWhoIsListed) {
  // The first entry names the tuple's type and the braced ones after it take that type, so the
  // first must keep its full form.
  for (const auto& [item, rows, ruled] :
       {std::tuple{"mnuRptDistComp", 8, true}, {"mnuRptDistCompWO", 8, false}, {"mnuRptDistCompAll", 10, true}}) {
    app.Run(item, {Enter("1")});
    EXPECT_EQ(app.Report().Rows(), rows) << item;
    EXPECT_EQ(app.Report().FormatAt(5, 2).HasBorder(Edge::Top), ruled) << item;
  }
}

TEST_F(SingleCommands, OnlyTheGrowthPatternsRefuseALongKeyAndGivingUpWritesNothing) {
  // The growth patterns refuse the key by its form, while the quarters look it up and do not find
  // it. Both ask again, and cancelling the question after the facility leaves no report page.
  for (const auto& [item, refusal] : {std::pair{"mnuRptGrowthPattern", "1E+10 is not a valid facilty number."},
                                      {"mnuRptGrowthTotalSales", "1E+10 is not a valid facilty number."},
                                      {"mnuRptQuarters", "1E+10 cannot be found"}}) {
    app.Run(item, {Enter("1E+10"), Retry(), Enter("1"), Cancel()});
    EXPECT_THAT(app.TakeMessages(), Contains(refusal));
    EXPECT_NE(app.ShownPage(), Page::Report);
  }
}

TEST_F(SingleCommands, ARefusedIntervalIsAskedAgainForTheSameFacility) {
  const Reply retry = Retry();
  // The facility is answered once and each refusal repeats only the interval's question. 0 and
  // 1e99 fail as numbers and -2 by its sign. At .00009 the mile to the sector would take 1 /
  // .00009, or about 11,111 bands, which is over 10,919.
  app.Run("mnuRptMktShrByDist", {Enter("12.5"), Enter("0"), retry, Enter("1e99"), retry, Enter("-2"), retry,
                                 Enter(".00009"), retry, Enter("2")});
  EXPECT_THAT(app.TakeMessages().filter("Distance interval"),
              ElementsAre(HasText("a nonzero number."), HasText("a nonzero number."), HasText("greater than zero"),
                          HasText("more than 10,919 bands")));
  EXPECT_EQ(app.Report().Shown(3, 1), "Facility Map Key = 12.5");
}

TEST_F(SingleCommands, AMarketThatFailsItsCheckIsNotAskedAbout) {
  Market market = Village();
  // Makes the market fail its check. The items then run with no replies prepared, as one message
  // must come in place of the dialog.
  market.Sectors[1].PCE = 0;
  app.Load(market);
  for (const char* item : {"mnuRptTWhatIf", "mnuRptGrowthPattern", "mnuRptDistComp"}) {
    app.Run(item);
    EXPECT_EQ(app.TakeMessages().size(), 1) << item;
  }
}

class WhatIfDialog : public SingleCommands {
 protected:
  void Show(const std::function<void(QDialog&)>& use) { app.Run("mnuRptTWhatIf", {use}); }

  // Moves the focus to the grid after typing, because a field's text takes effect when the field
  // is left.
  static void Fill(const QString& field, const QString& text) {
    User::Type(field, text);
    User::Focus("spWhatIf");
  }
  // Return closes the entry. A test that wants it still open calls TypeInCell alone.
  static void SetCell(int row, int col, const QString& text) {
    User::TypeInCell("spWhatIf", row, col, text);
    User::Key(Qt::Key_Return);
  }
  static QString Rows() { return SheetText(Driver::Cells("spWhatIf")); }
};

TEST_F(WhatIfDialog, TheEditedTacticsAreReportedAndKeptForTheNextShowing) {
  ASSERT_TRUE(app.Work().PrepareReport(""));
  const Model before = app.Data();
  Show([this](QDialog&) {
    Fill("txtFacility", "12.5");
    Fill("txtNumOfTac", "2.5");
    SetCell(2, 6, " Bigger ");
    // The open entry must be taken up by the run. With 3,000 square feet against the rival's 1,000
    // the tactic gets 75% of 10,000, which is 7,500, or 2.50 a square foot.
    User::TypeInCell("spWhatIf", 2, 1, "3000");  // Still being typed.
    app.Click("cmdRunReport");
  });
  const QString report = SheetText(app.Report());
  EXPECT_THAT(report, HasText("1|5,000|5.00|50.00|1,000|100.00|100.00|50.00|2.00\n2|7,500|2.50|75.00|3,000"));
  // The name was typed with spaces around it and is reported without them.
  EXPECT_THAT(report, HasText("Footnotes\n|2 - Bigger"));
  EXPECT_EQ(app.Work().ReportCode(), "T17");
  EXPECT_TRUE(app.Data() == before);

  // Overwrites the page, so that the report compared below must have been written anew from the
  // tactics that the dialog kept.
  app.Run("mnuRptDistSec", {Enter("1")});
  Show(app.Clicking("cmdRunReport"));
  EXPECT_EQ(SheetText(app.Report()), report);
}

TEST_F(WhatIfDialog, AnotherKeyOrCountPresetsTheRowsButPassingThroughAFieldDoesNot) {
  app.Data().Facilities[2].Draw = 86.5f;
  app.Data().Facilities[2].Image = 103.6f;
  Show([this](QDialog&) {
    // A count without a facility has nothing to preset from, so the grid stays empty.
    Fill("txtNumOfTac", "1");
    EXPECT_EQ(Rows(), "");
    Fill("txtFacility", "1");
    SetCell(1, 5, "3.5");
    // The same key again is no change and the typed 3.50 stays. The other key below presets the
    // row afresh and loses it.
    Fill("txtFacility", "1");
    EXPECT_EQ(Rows(), "1000|100|100|50.00|3.50");
    Fill("txtFacility", "12.5");
    // The cells show whole numbers: the draw of 86.5 appears as 86 and the image of 103.6 as 104.
    EXPECT_EQ(Rows(), "1000|86|104|50.00|0.00");
    Fill("txtNumOfTac", "99");
    EXPECT_EQ(Driver::Cells("spWhatIf").Rows(), 99);
    // A bad count left in the field does not stand in the way of Cancel and gives no message.
    User::Type("txtNumOfTac", "many");
    app.Click("cmdCancel");
  });
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_EQ(FindRow(app.Report(), "Base"), 0);
}

TEST_F(WhatIfDialog, ATacticLeftAsPresetOrTypedAsTheFacilityHasItSellsWhatTheBaseSells) {
  Market market = Village();
  market.Facilities[1].Draw = 86.5f;
  market.Facilities[1].Image = 118.7f;  // As a fitted image may be.
  app.Load(market);
  Show([this](QDialog&) {
    Fill("txtFacility", "1");
    Fill("txtNumOfTac", "3");
    // The cells show 86 and 119 but keep 86.5 and 118.7, otherwise tactic 1 could not sell what
    // the base sells.
    EXPECT_EQ(RowText(Driver::Cells("spWhatIf"), 1), "1000|86|119|50.00|0.00");
    // Tactic 2 gets the exact image and tactic 3 the rounded one that the cell shows. Only the
    // third may differ: 119 / 219 is 54.34%, against 54.28%.
    SetCell(2, 3, "118.7");
    SetCell(3, 3, "119");
    app.Click("cmdRunReport");
  });
  // The stores differ only in image: 118.7 / 218.7 of 10,000 is 5,427.5, and 6,275 at a draw of 86.5%.
  const auto figures = [this](int row) { return RowText(app.Report(), row).section(u'|', 1); };
  EXPECT_EQ(figures(5), "6,275|6.27|54.28|1,000|86.50|118.70|50.00|2.00");
  EXPECT_EQ(figures(7), figures(5));
  EXPECT_EQ(figures(8), figures(5));
  EXPECT_THAT(figures(9), HasText("54.34|1,000|86.50|119.00|50.00|"));
}

// Size and draw are singles in cells that show whole numbers: a copy carries every digit, and pasted in place, or onto
// a tactic that holds the same, it changes nothing and is not refused.
TEST_F(WhatIfDialog, ACopiedTacticPastesBackAsItWas) {
  Market market = Village();
  market.Facilities[1].Draw = 45.5f;
  app.Load(market);
  Show([this](QDialog&) {
    Fill("txtFacility", "1");
    Fill("txtNumOfTac", "2");
    User::SelectCell("spWhatIf", 1, 2);
    User::Key(Qt::Key_C, Qt::ControlModifier);
    // Row 1 is the cell that was copied, row 2 a tactic with the same value.
    for (const int row : {1, 2}) {
      User::SelectCell("spWhatIf", row, 2);
      User::Key(Qt::Key_V, Qt::ControlModifier);
      // 45.5 has an exact binary form, so a single and a double hold the same number and can be
      // compared for equality.
      EXPECT_EQ(Driver::Cells("spWhatIf").At(row, 2), Value(45.5)) << row;
    }
    EXPECT_EQ(RowText(Driver::Cells("spWhatIf"), 2), "1000|45|100|50.00|0.00");
    app.Click("cmdRunReport");
  });
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  const QString report = SheetText(app.Report());
  EXPECT_THAT(report, HasText("|45.50|"));
  EXPECT_THAT(report, testing::Not(HasText("|45.00|")));
}

TEST_F(WhatIfDialog, ARefusedFieldIsEmptiedAndTheDialogStaysOpen) {
  Show([this](QDialog& dialog) {
    // A refusal gives one message made of the text and the reason, empties the field and puts the
    // focus back in it.
    const auto expectRefused = [&](const QString& field, const QString& text, const QString& reason) {
      User::Type(field, text);
      app.Click("cmdRunReport");
      EXPECT_THAT(app.TakeMessages(), ElementsAre(text + reason));
      ASSERT_TRUE(dialog.isVisible());
      EXPECT_EQ(dialog.focusWidget()->objectName(), field);
      EXPECT_EQ(User::TextOf(field), "");
    };
    for (const char* key : {"", "7", "abc", "1e10"})
      expectRefused("txtFacility", key, " is not a valid facillity map key");
    // Needs a good facility first, or the run would stop at that field before it came to the
    // count.
    Fill("txtFacility", "1");
    for (const char* count : {"0", "100", "x", "70000"})
      expectRefused("txtNumOfTac", count, " is not a valid number of tactics (1-99).");
    // The last refusal has left the count empty, and that is accepted: the page has the base and
    // no tactic, so it ends before row 7.
    app.Click("cmdRunReport");
  });
  EXPECT_EQ(app.Report().Rows(), 6);
}

// Each value of a tactic keeps to the rule of the facility's field, as the facility's own cells do: typed, it is
// refused at once; left as a facility holds it that its cells would refuse, it is refused at the run, and no page is
// written.
TEST_F(WhatIfDialog, WhatTheFacilitysCellsRefuseIsRefusedBeforeAnyReport) {
  const struct {
    int col;
    const char *typed, *reason;
  } cases[] = {
      {1, "1e15", "Enter a whole number from 0 to 999,999."}, {1, "2.5", "Enter a whole number from 0 to 999,999."},
      {3, "5000", "Enter a number from 0 to 1,000."},         {4, "0", "Enter a number from 1 to 99."},
      {5, "500", "Enter a number from 0 to 99.99."},
  };
  for (const auto& [col, typed, reason] : cases) {
    SCOPED_TRACE(typed);
    Show([&](QDialog&) {
      Fill("txtFacility", "1");
      Fill("txtNumOfTac", "1");
      // Taken after the row is preset, to show that Escape brings back the value that was there
      // before the refused entry.
      const QString before = Rows();
      SetCell(1, col, typed);
      EXPECT_THAT(User::Find<Grid>("spWhatIf").Refusal(), HasText(reason));
      User::Key(Qt::Key_Escape);
      EXPECT_EQ(Rows(), before);
      app.Click("cmdCancel");
    });
  }

  Market market = Village();
  // These values reach the model without passing through a cell. The preset copies them unrefused,
  // and the run is what names the tactic and the value at fault.
  market.Facilities[1].Image = 5000;
  market.Facilities[2].Curve = 0;
  app.Load(market);
  for (const auto& [key, reason] : {std::pair{"1", "Tactic 1, image: Enter a number from 0 to 1,000."},
                                    {"12.5", "Tactic 1, curve: Enter a number from 1 to 99."}}) {
    Show([&](QDialog&) {
      Fill("txtFacility", key);
      Fill("txtNumOfTac", "1");
      app.Click("cmdRunReport");
      EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText(reason)));
      app.Click("cmdCancel");
    });
    EXPECT_EQ(FindRow(app.Report(), "Base"), 0);
  }
}

TEST_F(WhatIfDialog, AnIncompleteTacticOrAnEarlierModelsKeyWritesNoPage) {
  Show([this](QDialog&) {
    Fill("txtFacility", "12.5");
    Fill("txtNumOfTac", "3");
    // Empties one cell and then moves away from it, so that the active cell seen after the run was
    // chosen by the run.
    User::SelectCell("spWhatIf", 2, 4);
    User::Key(Qt::Key_Delete);
    User::SelectCell("spWhatIf", 1, 1);
    app.Click("cmdRunReport");
    EXPECT_EQ(User::Find<Grid>("spWhatIf").Active(), CellPos(2, 4));
    app.Click("cmdCancel");
  });
  Market other = Village();
  // Leaves only the first store. The dialog still offers 12.5 from the showing before, and that
  // key now belongs to no facility.
  other.Facilities.Resize(1);
  app.Load(other);
  Show([this](QDialog&) {
    app.Click("cmdRunReport");
    app.Click("cmdCancel");
  });
  // One message from each showing, in that order.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(kIncompleteTactic, "12.5 is not a valid facillity map key"));
  EXPECT_EQ(FindRow(app.Report(), "Base"), 0);
}

}  // namespace
}  // namespace tarvo
