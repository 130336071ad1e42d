/*
 * Runs the market report commands from their menu items and checks the page, the report code and
 * the messages. A table of commands is run in both modes on a plain market and on one with rivals
 * that have no size or no volume, and the same texts are expected of both. The remaining tests
 * cover refusals, closed stores, malformed groups, settings and surveys.
 */
#include "desktop/reports/market/market_commands.h"

#include <QRegularExpression>

#include "support/desktop/driver.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One store with a survey, and three sectors, one of them without people.
Market LoneStore(Mode mode) {
  // People of 1,000 and 2,000 give potentials of 10,000 and 20,000, and floats of 10 and 20
  // percent leave 9,000 and 16,000. The store's forecast is therefore 25,000, or 83.33% of 30,000,
  // and 15,000 above its observed 10,000.
  Market market;
  market.ModelMode = mode;
  market.Store(0, 0);
  for (const std::int16_t people : {1000, 2000, 0}) market.Area(0, 1, people).FloatPct = people / 100;
  market.CorrelationSets.Append({.FacKey = 100, .Entries = {{100, 50, 100}, {200, 70, 100}, {300, 1, 100}}});
  return market;
}

// One rival has no area and the other no observed volume or draw. Neither may take anything from
// the first store, as the expected figures do not change.
Market WithEmptyRivals(Mode mode) {
  Market market = LoneStore(mode);
  Facility& kiosk = market.Store(0, 0, "Kiosk");
  kiosk.TotalArea = kiosk.SalesArea = 0;
  Facility& idle = market.Store(90, 90, "Idle");
  idle.ObsVol = idle.Draw = 0;
  return market;
}

// One row of the table: the item to run, the answers to its dialogs, its code in either mode and a
// text that its page must hold.
struct Command {
  QString menuItem;
  QList<Reply> replies;
  QString balanceCode, tacticsCode;  // Empty in a mode that does not offer the report.
  QString text;
};

class MarketReports : public testing::Test {
 protected:
  void RunEvery(const Model& model) {
    app.Load(model);
    // Calculates before the copy is taken, so that a difference found at the end comes from the
    // reports and not from the first calculation.
    ASSERT_TRUE(app.Work().PrepareReport(""));
    const Model before = app.Data();
    for (const Command& command : commands) {
      SCOPED_TRACE(command.menuItem.toStdString());
      const QString code = model.InTactics() ? command.tacticsCode : command.balanceCode;
      // The item must be visible in just those modes for which the table gives a code.
      ASSERT_EQ(app.Work().MenuAction(command.menuItem).isVisible(), !code.isEmpty());
      if (code.isEmpty()) continue;

      app.Run(command.menuItem, command.replies);
      EXPECT_EQ(app.ShownPage(), Page::Report);
      EXPECT_EQ(app.Work().ReportCode(), code);
      const QString text = SheetText(app.Report());
      EXPECT_THAT(text, HasText(command.text));
      EXPECT_TRUE(AllFinite(app.Report()));
      // Looks at the text as shown, where nan or inf must not stand as a word of its own.
      EXPECT_FALSE(text.contains(QRegularExpression(R"(\b(nan|inf)\b)")));
    }
    EXPECT_TRUE(app.Data() == before);
  }

  // Must stay above the commands: members are initialised in order of declaration, and one of the
  // replies is made by app.Clicking.
  Driver app{BindMarketReports};
  const std::vector<Command> commands{
      {"mnuRptMktProChains", {}, "B11", "", "|Chains"},
      {"mnuRptMktProStores", {}, "B11", "", "|COMPETITION"},
      {"mnuRptMktProStrOnly", {}, "SP", "", "Weekly Volume: $10,000"},
      {"mnuRptPrimaryPotential", {}, "BPTAP", "BPTAP", "in the trade area is 3,000."},
      {"mnuRptSectorParams", {Enter("3")}, "BSP", "BSP", "Averages|||0|0|0|0|0.00|0.00"},
      {"mnuRptProjMktSelFacil", {Enter("*")}, "", "T2", "1||Acme|25,000|25.00|10,000"},
      {"mnuRptProjMktMatrix", {Enter("*")}, "", "TM", "1||Acme|10,000|25,000"},
      {"mnuRptChainSummary", {}, "B6", "T3", "|Image|Share\n"},
      {"mnuRptChainSummaryP", {}, "", "T16", "|83.33|15,000|50.00"},
      {"mnuRptFacMSbS", {}, "B4", "T4", "FACILITY MARKET SHARE"},
      {"mnuRptChainMKtShrBySec", {}, "CMSB", "T9", "CHAIN MARKET SHARE"},
      {"mnuRptFacVolMSbySector", {app.Clicking("CmdRpt")}, "FS4", "FS4", "Total|25,000|83.33"},
      {"mnuRptCorr", {Enter("1")}, "B8", "TC", "Coefficient"},
  };
};

TEST_F(MarketReports, EachRunsInItsModesUnderItsCodeEvenOnBarrenMarketsAndLeavesTheModelAlone) {
  for (const Mode mode : {Mode::Balance, Mode::Tactics}) {
    RunEvery(LoneStore(mode));
    RunEvery(WithEmptyRivals(mode));
  }
}

TEST_F(MarketReports, ARefusalClearsTheReportBefore) {
  Market market = LoneStore(Mode::Tactics);
  // Closed and without observed volume, the only store leaves nothing to summarise and no volume
  // to base a potential on.
  market.Facilities[1].Closed = true;
  market.Facilities[1].ObsVol = 0;
  app.Load(market);
  for (const auto& [menuItem, message] : std::initializer_list<std::pair<QString, QString>>{
           {"mnuRptChainSummary", " There are no open stores to report"},
           {"mnuRptChainMKtShrBySec", " There are no open stores to report"},
           {"mnuRptFacMSbS", "Contact programmer - problem with Facility Market Share by Sector Repor"},
           {"mnuRptPrimaryPotential", "The model must have facilities with size and observed volume for this report"},
       }) {
    // Puts a page on the sheet first, so that the refused command has something to clear.
    app.Run("mnuRptSectorParams", {Enter("*")});
    app.TakeMessages();
    app.Run(menuItem);
    EXPECT_THAT(app.TakeMessages(), ElementsAre(message));
    // Rows count from 1, so 0 means that the text was not found.
    EXPECT_EQ(FindRow(app.Report(), "Totals"), 0);
  }
}

TEST_F(MarketReports, AChainSummaryOfClosedStoresShowsWhatTheyLost) {
  Market market = LoneStore(Mode::Tactics);
  // The observed volume of 10,000 stays, so the closed store counts as a loss of 10,000, or 33.33%
  // of the potential of 30,000. The averages have no open store to draw on and show zeros.
  market.Facilities[1].Closed = true;
  app.Load(market);
  app.Run("mnuRptChainSummaryP");
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_THAT(RowWith(app.Report(), "Acme"), HasText("|-10,000|-33.33"));
  EXPECT_EQ(RowWith(app.Report(), "Averages"), "|Averages|||0||0|0.00|0");
}

TEST_F(MarketReports, TheProjectionAsksAgainForAMalformedGroupAndObeysTheSettings) {
  Market market = WithEmptyRivals(Mode::Tactics);
  market.FacilityGroups[3] = "2";
  market.Facilities[2].XStreet = "Elm & 5th";
  app.Load(market);
  app.Work().System().SysSettings.LowDraw = 2.5f;
  app.Work().System().SysSettings.IncludeAddresses = true;

  // The malformed group is asked for again; the good one is taken despite its spaces and small
  // letters, and stands for store 2.
  app.Run("mnuRptProjMktSelFacil", {Enter("&FGx"), Retry(), Enter(" &fg3 ")});
  EXPECT_TRUE(app.TakeMessages().contains("&FGx is not a valid facility designation"));
  EXPECT_THAT(RowText(app.Report(), 8), HasText("2||Kiosk"));
  EXPECT_EQ(RowText(app.Report(), 9), "||Elm & 5th");
  EXPECT_NE(FindRow(app.Report(), "The low draw for forecast volumes is 2.5"), 0);

  app.Run("mnuRptProjMktMatrix", {Enter("&FG99")});
  // The code is still that of the projection before, not the matrix's TM.
  EXPECT_EQ(app.Work().ReportCode(), "T2");
}

TEST_F(MarketReports, TheCorrelationNeedsASurveyAndWarnsOfSectorsOutsideTheModel) {
  Market market = WithEmptyRivals(Mode::Balance);
  // The survey's other entries are for 100, 200 and 300, and this one matches no sector.
  market.CorrelationSets[1].Entries.Append({9900, 1, 1});
  app.Load(market);
  // Store 2 has no survey, so the question comes back and is then answered with store 1.
  app.Run("mnuRptCorr", {Enter("2"), Retry(), Enter("1")});
  const QStringList messages = app.TakeMessages();
  EXPECT_TRUE(messages.contains("2 does not have survey data."));
  EXPECT_EQ(messages.last(), "Not all the sectors in the correlation (survey) were in the model - warning");
  EXPECT_EQ(FindRow(app.Report(), "Coefficient"), 13);
}

}  // namespace
}  // namespace tarvo
