// The facilities added up chain by chain:
//
//   ChainSummary summary = SummarizeChains(model, GroupByNamedChains(model, OpenFacilities(model), names, "Other"), 5);
//   SortChains(summary, ChainOrder::Share);
#pragma once

#include <vector>

#include "engine/analysis/chains.h"

namespace tarvo {

// Volumes are observed in Balance mode and modelled in Tactics mode. A quotient without a divisor is 0.
struct ChainSummaryLine {
  QString Name;

  // Of the open facilities.
  int FacCount = 0;
  double Scripts = 0;  // With what the stores draw from outside the market.
  double SizeTotal = 0;
  double ImageTotal = 0;
  bool LowDrawMark = false;  // One of them has a draw below the low draw.
  double TAVolume = 0;
  double Share = 0;  // TAVolume in percent of the market's potential.

  // At the field date, when the closed facilities were still trading.
  double BaseVolume = 0;
  double BaseShare = 0;

  double AverageScripts() const;
  double AverageSize() const;
  double ScriptsPerArea() const;
  double AverageImage() const;
  double VolumeChange() const { return TAVolume - BaseVolume; }
  double ShareChange() const { return Share - BaseShare; }
};

struct ChainSummary {
  std::vector<ChainSummaryLine> lines;
  ChainSummaryLine total;
};

inline const QString kNoOpenStores = QStringLiteral(" There are no open stores to report");

ChainSummary SummarizeChains(const Model& model, const ChainTable& chains, float lowDraw = 0);

// The footnote that explains LowDrawMark.
QString LowDrawMarkNote(float lowDraw);

enum class ChainOrder {
  AsListed,
  Name,  // Ascending by character code; every figure descends.
  Facilities,
  Scripts,
  AverageScripts,
  Size,
  AverageSize,
  ScriptsPerArea,
  AverageImage,
  Share,
  VolumeChange,
  ShareChange,
};

// Chains with equal keys keep their order.
void SortChains(ChainSummary& summary, ChainOrder order);

}  // namespace tarvo
