// One figure for each entry of a chain graph, from a calculated model. Every list comes largest first; equal figures
// keep the order of the entries. A quotient without a divisor is 0.
#pragma once

#include <vector>

#include "engine/analysis/chains.h"

namespace tarvo {

struct ChainFigure {
  QString chain;
  double value = 0;
};

// Of the open facilities.
using ChainFigures = std::vector<ChainFigure>;
ChainFigures CalcChnTotScript(const Model& model, const ChainTable& entries);
ChainFigures CalcChnRxDist(const Model& model, const ChainTable& entries);  // Script cost over observed volume.
ChainFigures CalcChnAvgScript(const Model& model, const ChainTable& entries);
ChainFigures CalcChnScriptCnt(const Model& model, const ChainTable& entries);
ChainFigures CalcChnImage(const Model& model, const ChainTable& entries);
ChainFigures CalcChnFacImage(const Model& model, const ChainTable& entries);  // The mean performance rating.
ChainFigures CalcChnVolPer(const Model& model, const ChainTable& entries);

// By facility, closed ones included: the plain mean of the five alignment indexes, so 100 for an average store.
Table<float> CalcFacPerformance(const Model& model);

// In percent.
struct ChainShare {
  QString chain;
  double chMktShrBal = 0;  // Observed at the field date, when the closed facilities were still trading.
  double chMktShrTac = 0;  // Modelled at the market date. Tactics mode alone has it, and sorts by it.
};

using ChainShares = std::vector<ChainShare>;

// Shares of all stores' volume.
ChainShares CalcChnFVsel(const Model& model, const ChainTable& entries);

// Shares of the market's potential, and after them the float's.
ChainShares CalcChnMSsel(const Model& model, const ChainTable& entries);

}  // namespace tarvo
