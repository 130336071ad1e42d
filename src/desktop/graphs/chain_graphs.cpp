/*
 * Builds the settings of the bar and pie graphs that show one figure for each chain. Two static
 * tables pair a menu item with the statistic behind it and with its titles; Bars and Pies run one
 * row of such a table against a model and its chains. Both, like MarketShareBars, go through
 * Labelled, which turns figures into a data set and matching labels. Tactics mode adds the figures
 * of a second date: as a second set in the share bars, as a second graph in the pies.
 */
#include "desktop/graphs/chain_graphs.h"

#include "engine/analysis/wording.h"
#include "engine/base/number_text.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

const QString kSharePattern = "#0.#";
const QString kSharesTitle = "Market Shares by Chain   ";

// Adds a value and a label for each figure in the same order, so label i belongs to value i.
// MarketShareBars counts on that when it extends the labels later.
GraphSettings Labelled(GraphSettings graph, const ChainFigures& figures, const QString& pattern) {
  // A reference into graph.sets, so no other set may be added while it is in use.
  DataSet& set = graph.sets.emplace_back();
  for (const auto& [chain, value] : figures) {
    set.values << value;
    graph.labels << chain + "  " + Masked(value, pattern);
  }
  return graph;
}

GraphSettings BarFrame(const QString& title) {
  return {.type = GraphType::Bar, .style = kLying, .title = title, .titleFont = 200, .labelFont = 110};
}

ChainFigures Figures(const ChainShares& shares, double ChainShare::*date) {
  ChainFigures figures;
  for (const ChainShare& share : shares) figures.push_back({share.chain, share.*date});
  return figures;
}

}  // namespace

std::span<const BarGraph> BarGraphs() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const BarGraph kGraphs[] = {
      {"mnuGraphImageBar", CalcChnImage, "#0", "Average " + TermImage + " by Chain   "},
      {"mnuGraphVolPer", CalcChnVolPer, "#0.00", "Average Dollars Per Square Foot by Chain",
       "Average Volume Per Square Meter by Chain"},
      {"mnuGraphFacilRatBar", CalcChnFacImage, "#0.#", "Average Performance Rating by Chain   "},
      {"mnuGraphScriptCntBar", CalcChnScriptCnt, "#0", "Total Number of Scripts by Chain   "},
      {"mnuGraphAvgScriptBar", CalcChnAvgScript, "#0.00", "Average Script Cost by Chain   "},
      {"mnuGraphRxDistBar", CalcChnRxDist, "#0.0%", "Rx Distribution by Chain   "},
      {"mnuGraphTotScriptBar", CalcChnTotScript, "###,###,##0", "Total Script Cost by Chain   "},
  };
  return kGraphs;
}

GraphSettings Bars(const BarGraph& graph, const Model& model, const ChainTable& entries) {
  // Just the volume row has a metric title; the other rows leave it empty and keep their one title
  // in either unit.
  const bool metric = !model.ModelHdr.InSquareFeet() && !graph.metricTitle.isEmpty();
  return Labelled(BarFrame(metric ? graph.metricTitle : graph.title), graph.statistic(model, entries), graph.pattern);
}

GraphSettings MarketShareBars(const Model& model, const ChainTable& entries) {
  const ChainShares shares = CalcChnMSsel(model, entries);
  const QString fieldDate = SlashDateText(model.FieldDate());
  GraphSettings graph =
      Labelled(BarFrame(kSharesTitle + fieldDate), Figures(shares, &ChainShare::chMktShrBal), kSharePattern);
  if (!model.InTactics()) return graph;

  DataSet forecast{.legend = SlashDateText(model.MarketDate())};
  // The labels were made from these same shares in this order, so counting along finds each
  // chain's label. A label ending in 12 for the field date becomes 12 - 15 when the Tactics share
  // is 15.
  for (int bar = 0; const ChainShare& share : shares) {
    forecast.values << share.chMktShrTac;
    graph.labels[bar++] += " - " + Masked(share.chMktShrTac, kSharePattern);
  }
  graph.title += " & " + forecast.legend;
  // Has to come before the prepend, while the field date's set is still the first one.
  graph.sets.first().legend = fieldDate;
  graph.sets.prepend(forecast);
  return graph;
}

std::span<const PieGraph> PieGraphs() {
  static const PieGraph kGraphs[] = {
      {"mnuGraphChainMSpie", CalcChnMSsel, kSharesTitle, kSharesTitle},
      {"mnuGraphFVPie", CalcChnFVsel, "Observed Volume by Chain   ", "% Facility Scripts by Chain   "},
  };
  return kGraphs;
}

QList<GraphSettings> Pies(const PieGraph& graph, const Model& model, const ChainTable& entries) {
  const ChainShares shares = graph.statistic(model, entries);
  const auto pie = [&](const QString& title, MonthYear date, double ChainShare::*share) {
    return Labelled({.type = GraphType::Pie, .title = title + SlashDateText(date)}, Figures(shares, share),
                    kSharePattern);
  };
  // Both pies read the one run of the statistic, each through its own member of ChainShare.
  QList pies{pie(graph.fieldTitle, model.FieldDate(), &ChainShare::chMktShrBal)};
  if (model.InTactics()) pies << pie(graph.marketTitle, model.MarketDate(), &ChainShare::chMktShrTac);
  return pies;
}

}  // namespace tarvo
