/*
 * Sums amounts over the facilities of each chain and ranks the chains by the result. The amounts
 * are small functions of a facility's index, wrapped in one another to leave out closed or
 * unobserved stores. Rank turns them into sums or quotients over the open stores, while RankShares
 * turns them into percentages of a whole, for the field date and, in Tactics mode, for the market
 * date. The chain functions choose which amounts go in.
 */
#include "engine/analysis/chain_statistics.h"

#include <algorithm>

#include "engine/analysis/report_volume.h"
#include "engine/analysis/selections.h"
#include "engine/analysis/totals_change.h"
#include "engine/base/numbers.h"
#include "engine/calc/alignment.h"
#include "engine/calc/totals.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

// What a facility, given by its index, adds to a sum.
using Amount = std::function<double(int fac)>;

// `field` may be a member pointer or a function of a facility. The result keeps a reference to the
// model, which must outlive it.
Amount Each(const Model& model, auto field) {
  return [&model, field](int fac) -> double { return std::invoke(field, model.Facilities[fac]); };
}

Amount WhileOpen(const Model& model, Amount amount) {
  return [&model, amount](int fac) { return model.FacClosed(fac) ? 0 : amount(fac); };
}

Amount IfObserved(const Model& model, Amount amount) {
  return [&model, amount](int fac) { return HasObservedVolume(model.Facilities[fac]) ? amount(fac) : 0; };
}

Amount StoreVolumes(const Model& model) {
  return [&model](int fac) { return ReportVolume(model, fac); };
}

// As a divisor this counts the open stores and so makes a plain mean.
double One(int) { return 1; }

double ScriptCost(const Facility& facility) { return facility.ScriptCnt * double{facility.AvgScript}; }

// The sums of `amount`, each over the sum of `per` if there is one.
ChainFigures Rank(const Model& model, const ChainTable& entries, const Amount& amount, const Amount& per = {}) {
  ChainFigures figures;
  for (const Chain& chain : entries.Chains) {
    // Divides sums and does not average quotients: 100 over 10 scripts and 900 over 30 give 1000 /
    // 40 = 25, not 20, the mean of 10 and 30.
    const double divisor = per ? SumOver(chain.Facilities, WhileOpen(model, per)) : 1;
    figures.push_back({chain.Name, Ratio(SumOver(chain.Facilities, WhileOpen(model, amount)), divisor)});
  }
  std::ranges::stable_sort(figures, std::greater(), &ChainFigure::value);
  return figures;
}

// An amount and the whole that its sums are measured against. With a whole of 200, a chain that
// sums to 50 has 25 percent.
struct Portion {
  Amount amount;
  double whole = 0;

  double Percent(double part) const { return Ratio(part, whole) * 100; }
  double ShareOf(const Chain& chain) const { return Percent(SumOver(chain.Facilities, amount)); }
};

ChainShares RankShares(const Model& model, const ChainTable& entries, const Portion& observed,
                       const Portion& modelled) {
  ChainShares shares;
  for (const Chain& chain : entries.Chains)
    shares.push_back({chain.Name, observed.ShareOf(chain), model.InTactics() ? modelled.ShareOf(chain) : 0});
  std::ranges::stable_sort(shares, std::greater(),
                           model.InTactics() ? &ChainShare::chMktShrTac : &ChainShare::chMktShrBal);
  return shares;
}

}  // namespace

ChainFigures CalcChnTotScript(const Model& model, const ChainTable& entries) {
  return Rank(model, entries, Each(model, ScriptCost));
}

ChainFigures CalcChnRxDist(const Model& model, const ChainTable& entries) {
  return Rank(model, entries, Each(model, ScriptCost), Each(model, &Facility::ObsVol));
}

ChainFigures CalcChnAvgScript(const Model& model, const ChainTable& entries) {
  return Rank(model, entries, Each(model, ScriptCost), Each(model, &Facility::ScriptCnt));
}

ChainFigures CalcChnScriptCnt(const Model& model, const ChainTable& entries) {
  return Rank(model, entries, Each(model, &Facility::ScriptCnt));
}

ChainFigures CalcChnImage(const Model& model, const ChainTable& entries) {
  return Rank(model, entries, Each(model, &Facility::Image), One);
}

ChainFigures CalcChnFacImage(const Model& model, const ChainTable& entries) {
  // The table is worked out once and kept in the function, not once for each store.
  const Amount rating = [ratings = CalcFacPerformance(model)](int fac) { return ratings[fac]; };
  return Rank(model, entries, rating, One);
}

ChainFigures CalcChnVolPer(const Model& model, const ChainTable& entries) {
  return Rank(model, entries, StoreVolumes(model), [&](int fac) { return model.FacSize(fac); });
}

Table<float> CalcFacPerformance(const Model& model) {
  Table<float> ratings(model.NumFac());
  for (const AlignedFacility& line : AlignFacilities(model, RatingSet::Eight).byImage) {
    const Performance& index = line.normalised;
    // Stored by the facility that the line names, not by the line's place. Indexes of 80, 90, 100,
    // 110 and 120 give 100.
    ratings[line.fac] =
        (index.obsVol + index.tradeAreaVol + index.ratingPoints + index.obsPerSize + index.tradeAreaPerSize) / 5;
  }
  return ratings;
}

ChainShares CalcChnFVsel(const Model& model, const ChainTable& entries) {
  const Members all = AllFacilities(model);
  const Amount observed = Each(model, &Facility::ObsVol);
  // Closed stores count neither in a chain's part nor in the whole.
  const Amount modelled = WhileOpen(model, StoreVolumes(model));
  return RankShares(model, entries, {IfObserved(model, observed), SumOver(all, observed)},
                    {modelled, SumOver(all, modelled)});
}

ChainShares CalcChnMSsel(const Model& model, const ChainTable& entries) {
  const TotalsChange totals = CompareTotals(model);
  // In Balance mode the market as it stands is that of the field date; its base values may be out of date.
  const auto fieldDate = model.InTactics() ? &TotalsChange::Pair::base : &TotalsChange::Pair::market;
  const Portion observed{IfObserved(model, Each(model, ObservedTradeAreaVolume)), totals.potential.*fieldDate};
  const Portion modelled{WhileOpen(model, [&](int fac) { return model.FacVolume[fac]; }), totals.potential.market};
  ChainShares shares = RankShares(model, entries, observed, modelled);
  // Added after the sorting, so the float comes last whatever its size.
  shares.push_back({TermFloat, observed.Percent(totals.floatAmount.*fieldDate),
                    model.InTactics() ? modelled.Percent(totals.floatAmount.market) : 0});
  return shares;
}

}  // namespace tarvo
