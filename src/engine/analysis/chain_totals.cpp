/*
 * Adds up facilities into one line per chain plus a total, then derives shares, averages and an
 * order from the sums. SummarizeChains passes each grouped facility through AddFacility twice,
 * once for its chain and once for the total, and sets the shares only after the sums are complete.
 * The averages are worked out from the sums on each call, so SortChains can rank by them without a
 * stored copy.
 */
#include "engine/analysis/chain_totals.h"

#include <algorithm>

#include "engine/analysis/potential.h"
#include "engine/analysis/report_volume.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

void AddFacility(ChainSummaryLine& line, const Model& model, int fac, float lowDraw) {
  const Facility& facility = model.Facilities[fac];
  // Has to come before the return, because the base volume takes in closed facilities and the sums
  // below do not. A closed facility with an observed volume of 500 thus lowers VolumeChange by
  // 500.
  line.BaseVolume += ObservedTradeAreaVolume(facility);
  if (facility.Closed) return;
  ++line.FacCount;
  line.Scripts += ReportVolume(model, fac);
  line.SizeTotal += model.FacSize(facility);
  line.ImageTotal += facility.Image;
  line.LowDrawMark |= facility.Draw < lowDraw;
  // Outside Tactics mode an open facility adds the same figure here as to BaseVolume, so it leaves
  // VolumeChange at 0.
  line.TAVolume += model.InTactics() ? model.FacVolume[fac] : ObservedTradeAreaVolume(facility);
}

double SortKey(const ChainSummaryLine& line, ChainOrder order) {
  switch (order) {
    case ChainOrder::AsListed:
    case ChainOrder::Name: break;
    case ChainOrder::Facilities: return line.FacCount;
    case ChainOrder::Scripts: return line.Scripts;
    case ChainOrder::AverageScripts: return line.AverageScripts();
    case ChainOrder::Size: return line.SizeTotal;
    case ChainOrder::AverageSize: return line.AverageSize();
    case ChainOrder::ScriptsPerArea: return line.ScriptsPerArea();
    case ChainOrder::AverageImage: return line.AverageImage();
    case ChainOrder::Share: return line.Share;
    case ChainOrder::VolumeChange: return line.VolumeChange();
    case ChainOrder::ShareChange: return line.ShareChange();
  }
  // AsListed ends here: with equal keys throughout, the stable sort changes nothing.
  return 0;
}

}  // namespace

double ChainSummaryLine::AverageScripts() const { return Ratio(Scripts, FacCount); }
double ChainSummaryLine::AverageSize() const { return Ratio(SizeTotal, FacCount); }
double ChainSummaryLine::ScriptsPerArea() const { return Ratio(Scripts, SizeTotal); }
double ChainSummaryLine::AverageImage() const { return Ratio(ImageTotal, FacCount); }

ChainSummary SummarizeChains(const Model& model, const ChainTable& chains, float lowDraw) {
  ChainSummary summary;
  for (const Chain& chain : chains.Chains) {
    summary.lines.push_back({.Name = chain.Name});
    for (const int fac : chain.Facilities) {
      AddFacility(summary.lines.back(), model, fac, lowDraw);
      AddFacility(summary.total, model, fac, lowDraw);
    }
  }

  // Both potentials are worked out once, in the captures. A TAVolume of 250 against a potential of
  // 1000 gives a Share of 25.
  const auto setShares = [potential = CalcMktTotals(model).MktPotential,
                          basePotential = BasePotential(model)](ChainSummaryLine& line) {
    line.Share = Ratio(line.TAVolume * 100, potential);
    line.BaseShare = Ratio(line.BaseVolume * 100, basePotential);
  };
  std::ranges::for_each(summary.lines, setShares);
  setShares(summary.total);
  return summary;
}

QString LowDrawMarkNote(float lowDraw) {
  return "* Chain includes facilities with draw less than " + Masked(lowDraw, u"00.00");
}

void SortChains(ChainSummary& summary, ChainOrder order) {
  std::ranges::stable_sort(summary.lines, [order](const ChainSummaryLine& a, const ChainSummaryLine& b) {
    return order == ChainOrder::Name ? a.Name < b.Name : SortKey(a, order) > SortKey(b, order);
  });
}

}  // namespace tarvo
