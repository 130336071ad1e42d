/*
 * Runs the commands of the Graphics menu on the three-store market and compares the titles,
 * labels, legends and data sets that the graph window ends up with. A model in tactics mode brings
 * a second date, shown either in a second graph or as a second set in the first. The curve graph
 * is fed through its facility box, and the remaining tests cover refusals and what one graph might
 * leave behind for the next.
 */
#include <QLineEdit>

#include "graph_fixture.h"

namespace tarvo {
namespace {

using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class GraphCommands : public GraphFixture {
 protected:
  // The replies are queued before the key is pressed, because that key is what brings up the
  // dialogs they answer.
  void Submit(const QString& text, const QList<Reply>& replies = {}, Qt::Key key = Qt::Key_Return) {
    app.Expect(replies);
    app.Type("txtFacil", text);
    app.Key(key);
  }

  static QStringList Legends() {
    QStringList legends;
    for (const DataSet& set : Shown().sets) legends << set.legend;
    return legends;
  }
};

TEST_F(GraphCommands, EachChainGraphHasItsFiguresAndTitle) {
  // Shares use observed volume here: Best has 60,000 of the 100,000 potential, so 60, but 60,000
  // of the 90,000 sold, so 66.7. The Rx distribution is script cost over observed volume: for Acme
  // 2 x 253 x 15 = 7,590 of 30,000, or 25.3%.
  const struct {
    QString menuItem, title;
    QStringList labels;
  } cases[] = {
      {"mnuGraphChainMSpie", "Market Shares by Chain   3/2009", {"Best  60.", "Acme  30.", "Float  10."}},
      {"mnuGraphFVPie", "Observed Volume by Chain   3/2009", {"Best  66.7", "Acme  33.3"}},
      {"mnuGraphChainMSbar", "Market Shares by Chain   3/2009", {"Best  60.", "Acme  30.", "Float  10."}},
      {"mnuGraphImageBar", "Average Image by Chain   ", {"Acme  100", "Best  100"}},
      {"mnuGraphVolPer", "Average Dollars Per Square Foot by Chain", {"Best  60.00", "Acme  15.00"}},
      {"mnuGraphFacilRatBar", "Average Performance Rating by Chain   ", {"Best  160.", "Acme  40."}},
      {"mnuGraphScriptCntBar", "Total Number of Scripts by Chain   ", {"Acme  506", "Best  253"}},
      {"mnuGraphAvgScriptBar", "Average Script Cost by Chain   ", {"Acme  15.00", "Best  15.00"}},
      {"mnuGraphRxDistBar", "Rx Distribution by Chain   ", {"Acme  25.3%", "Best  6.3%"}},
      {"mnuGraphTotScriptBar", "Total Script Cost by Chain   ", {"Acme  7,590", "Best  3,795"}},
  };
  for (const auto& test : cases) {
    Draw(test.menuItem);
    EXPECT_EQ(Shown().title, test.title);
    EXPECT_EQ(Shown().labels, test.labels);
    EXPECT_FALSE(app.IsShown("Graph2"));
  }
  EXPECT_TRUE(app.Find("FrmGraph").isMaximized());

  app.Data().ModelHdr.SizeUnit = AreaUnit::SquareMetres;
  Draw("mnuGraphVolPer");
  EXPECT_EQ(Shown().title, "Average Volume Per Square Meter by Chain");
}

TEST_F(GraphCommands, TacticsModeShowsBothDates) {
  LoadAsTactics();
  Draw("mnuGraphFVPie");
  // The first graph holds observed volumes and the second modelled ones, where Acme's two stores
  // have 60,000 of 90,000. Both list Acme first, although Best leads at the earlier date.
  EXPECT_THAT(Shown().labels, ElementsAre("Acme  33.3", "Best  66.7"));
  EXPECT_THAT(Shown("Graph2").labels, ElementsAre("Acme  66.7", "Best  33.3"));
  EXPECT_EQ(Shown("Graph2").title, "% Facility Scripts by Chain   11/2011");
  EXPECT_TRUE(app.IsShown("Graph2"));

  Draw("mnuGraphChainMSbar");
  EXPECT_EQ(Shown().title, "Market Shares by Chain   3/2009 & 11/2011");
  EXPECT_THAT(Shown().labels, ElementsAre("Acme  30. - 60.", "Best  60. - 30.", "Float  10. - 10."));
  // The sets run opposite to the labels: the label "30. - 60." starts with the earlier date, but
  // sets[0] is the later one and so holds Acme's 60.
  EXPECT_THAT(Legends(), ElementsAre("11/2011", "3/2009"));
  EXPECT_THAT(Shown().sets[0].values, ElementsAre(DoubleNear(60, 1e-3), DoubleNear(30, 1e-3), _));
  EXPECT_FALSE(app.IsShown("Graph2"));
}

TEST_F(GraphCommands, NoWindowOpensWithoutChainsOrAMarket) {
  app.Run("mnuGraphImageBar", {UseChains({})});
  app.Run("mnuGraphDirtValueChain", {UseChains({})});
  app.Run("mnuGraphDirtValueFacility", {Cancel()});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("My Chain Name")));

  market.Sectors[1].PCE = 0;
  LoadAsTactics();
  app.Run("mnuGraphFVPie");
  EXPECT_EQ(app.TakeMessages().last(), "This report is not possible without market potential.");

  market.Facilities.Clear();
  // The fixture's market was changed after its first load, so it has to be loaded again to reach
  // the program.
  LoadAsTactics();
  for (const auto& [menuItem, refusal] :
       {std::pair("mnuGraphFVPie", "there must be facilities and sectors to display paths"),
        {"mnuGraphImageBar", "there must be facilities and sectors for market shares"},
        {"mnuGraphDirtValueChain", "There must be facilities and sectors to display this graph"}}) {
    // No reply is queued, so the refusal has to come before any choice of chains. Just the last
    // message is compared, as others may precede it.
    app.Run(menuItem);
    EXPECT_EQ(app.TakeMessages().last(), refusal);
  }
  EXPECT_FALSE(app.IsShown("FrmGraph") || app.IsShown("frmDirtValue"));
}

TEST_F(GraphCommands, CurvesAddUpButTheFirstAfterAReturnReplacesTheLast) {
  app.Run("mnuGraphCurve");
  Submit("1");
  Submit("3", {}, Qt::Key_Tab);
  // A 0 asks for a store that is not in the model. The first answer lacks the radius and is
  // refused; the second is accepted, and its leading blank survives into the legend.
  Submit("0", {Enter("45000,90,50"), Retry(), Enter(" 45000,90,50,2")});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Enter size,image,curve,radius.  Ex. 45000,90,50,2", "Invalid format",
                                              "Invalid parameter string ", _));
  ASSERT_THAT(Legends(), ElementsAre("1 Acme", "3 Best", " 45000,90,50,2"));
  EXPECT_NEAR(Shown().sets[0].points[29].y(), 1000, 0.01);
  // Size times image as a percentage: 45,000 x 90 / 100 = 40,500.
  EXPECT_NEAR(Shown().sets[2].points[29].y(), 40500, 0.01);

  // Leaving for the main window and coming back makes the next curve take the place of the last
  // one, here the typed-in store, instead of joining the others.
  app.Work().MainWindow().Present();
  app.Settle();
  Submit("2");
  EXPECT_THAT(Legends(), ElementsAre("1 Acme", "3 Best", "2 Acme"));
}

TEST_F(GraphCommands, TheFacilityBoxRefusesWhatIsNoKey) {
  app.Run("mnuGraphCurve");
  for (const QString text : {"abc", "4", "1e9"}) {
    Submit(text);
    EXPECT_THAT(app.TakeMessages(), ElementsAre(text + " is not a valid facility id"));
  }
  // Another Return with nothing typed since the refusal must not repeat the message.
  app.Key(Qt::Key_Return);
  EXPECT_THAT(app.TakeMessages(), IsEmpty());

  Submit("0", {Cancel()});
  EXPECT_EQ(app.TextOf("txtFacil"), "0");
  EXPECT_THAT(Shown().sets, IsEmpty());
}

TEST_F(GraphCommands, AGraphKeepsNothingOfTheOneBefore) {
  LoadAsTactics();
  Draw("mnuGraphChainMSpie");
  app.Run("mnuGraphCurve");
  EXPECT_FALSE(app.IsShown("Graph2"));
  Submit("1");

  Draw("mnuGraphImageBar");
  EXPECT_FALSE(app.IsShown("txtFacil"));
  EXPECT_EQ(Shown().leftTitle, "");
  // One set without points: the curve drawn before would otherwise show through in the bar graph's
  // data.
  EXPECT_THAT(Shown().sets, ElementsAre(Field(&DataSet::points, IsEmpty())));
}

}  // namespace
}  // namespace tarvo
