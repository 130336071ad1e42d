// What the bar and pie graphs of chains show: their figures, titles and labels.
#pragma once

#include <span>

#include "desktop/graphs/graph_settings.h"
#include "engine/analysis/chain_statistics.h"

namespace tarvo {

// One bar for each chain.
struct BarGraph {
  QString menuItem;
  ChainFigures (*statistic)(const Model& model, const ChainTable& entries);
  QString pattern;  // Of the figure in a label.
  QString title;
  QString metricTitle;  // For a model in square metres, where that matters.
};

std::span<const BarGraph> BarGraphs();
GraphSettings Bars(const BarGraph& graph, const Model& model, const ChainTable& entries);

// In Tactics mode with two bars for each chain: the market date's and the field date's.
GraphSettings MarketShareBars(const Model& model, const ChainTable& entries);

// A pie for the field date and, in Tactics mode, a second for the market date.
struct PieGraph {
  QString menuItem;
  ChainShares (*statistic)(const Model& model, const ChainTable& entries);
  QString fieldTitle, marketTitle;  // Each is followed by its date.
};

std::span<const PieGraph> PieGraphs();
QList<GraphSettings> Pies(const PieGraph& graph, const Model& model, const ChainTable& entries);

}  // namespace tarvo
