/*
 * Splits a facility's sales into sources by recalculating copies of the market and seeing what
 * changes from one trial to the next. First the transfers from other stores are found, then the
 * growth from population, inflation and floats, and last the sales from outside the trade area.
 * Each step credits its amounts to a source and to a running total, and several sources take just
 * what that total does not yet explain, so the steps must keep this order. The finished amounts
 * then become report rows with percentages.
 */
#include "engine/analysis/basis_of_sales.h"

#include <algorithm>
#include <numeric>

#include "engine/base/numbers.h"
#include "engine/calc/market.h"
#include "engine/calc/override_index.h"
#include "engine/calc/population.h"
#include "engine/calc/sister_bars.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using SourceKind = BasisOfSales::SourceKind;

// What a trial calculation takes from a forecast year. The rest stays as it was a year before the market date,
// with the balanced floats. Each stage includes the ones before it.
enum class Stage { Image, Population, Inflation, Floats };

// Calculates the market under the conditions of each year and stage. The model itself is only read.
class Trials {
 public:
  Trials(const Model& model, int fac, const ForecastStrategy& strategy, Feedback& feedback)
      : model_(model),
        fac_(fac),
        strategy_(strategy),
        feedback_(feedback),
        imageOverrides_(model.ImageOverrides, model.Sectors),
        trial_(model) {}

  Table<float> BeforeOpening(std::optional<int> replaced) const {
    Model before = model_;
    SetFacClosed(before, fac_, true);
    if (replaced) SetFacClosed(before, *replaced, false);
    return Calculate(before, 0, Stage::Image);
  }

  // Reuses one copy for all years and stages, which works because the pulls, months and floats are
  // set anew before each calculation.
  Table<float> AfterOpening(int year, Stage stage) {
    ScaleFacPull(year == 0 ? 1 : strategy_.EndFactor[year]);
    return Calculate(trial_, year, stage);
  }

 private:
  Table<float> Calculate(Model& market, int year, Stage stage) const {
    const int yearBefore = model_.ModelHdr.MarketMonths - 12;
    // With MarketMonths 24, year 2 at the Population stage takes population at 12 + 24 = 36 months
    // but leaves inflation at 12. The comparison relies on the order of the enumerators in Stage.
    const auto monthsFrom = [&](Stage first) {
      return stage >= first ? yearBefore + 12 * year : std::max(yearBefore, 0);
    };
    CapCurPop(market, monthsFrom(Stage::Population), feedback_);
    InflateSecPCE(market, monthsFrom(Stage::Inflation));
    for (const int sec : market.Sectors.Indexes()) {
      // Floats are read from the model, because an earlier trial may have overwritten those in
      // `market`.
      const Sector& sector = model_.Sectors[sec];
      market.Sectors[sec].FloatPct = stage == Stage::Floats ? sector.FloatPct : sector.BaseFloat;
    }
    CalcMkt(market, feedback_);
    return market.FacVolume;
  }

  // Always from the model's own pulls, so that a factor of 0 leaves no trace in later years.
  void ScaleFacPull(float factor) {
    const auto pulls = model_.PullMatrix.Row(fac_);
    const auto scaled = trial_.PullMatrix.EditRow(fac_);
    for (const int sec : model_.Sectors.Indexes()) {
      // A sector with an image override keeps its pull and its sum, whatever the year's factor.
      if (imageOverrides_.Has(model_.Facilities[fac_].Key, sec)) continue;
      scaled[sec - 1] = factor * pulls[sec - 1];
      // The sum changes by the facility's part alone: with a pull of 4 in a sum of 10, a factor of
      // 1.5 gives 6 and 12.
      trial_.SectorPullSum[sec] = model_.SectorPullSum[sec] + (factor - 1) * pulls[sec - 1];
    }
  }

  const Model& model_;
  int fac_;
  const ForecastStrategy& strategy_;
  Feedback& feedback_;
  OverrideIndex imageOverrides_;
  Model trial_;
};

// One series for each source, and their sum. Amounts go in through Credit, so that BosTotal stays
// the sum of the rest and can tell how much of the volume is already explained.
struct Amounts {
  YearlyAmounts BosExistingSales, BosRelated, BosCompetition, BosPopulation, BosInflation, BosFloat, BosOutsideTA;
  YearlyAmounts BosTotal;

  void Credit(YearlyAmounts& source, int year, float amount) {
    source[year] += amount;
    BosTotal[year] += amount;
  }
};

bool IsOtherStore(const BasisOfSalesRequest& request, int fac) {
  // Without a replaced store the optional is empty and differs from every index, so only the
  // facility itself is left out.
  return fac != request.BosFac && fac != request.BosReplaceFac;
}

std::vector<BasisOfSales::RelatedStore> RelatedStores(const BasisOfSalesRequest& request) {
  std::vector<BasisOfSales::RelatedStore> stores;
  for (const int fac : request.related) {
    const bool listed = std::ranges::count(stores, fac, &BasisOfSales::RelatedStore::fac) > 0;
    if (!listed && IsOtherStore(request, fac)) stores.push_back({.fac = fac});
  }
  return stores;
}

// What the other stores lose to the opening, and then to each year's growth of the image.
void FindTransfers(Trials& trials, const BasisOfSalesRequest& request, int years, Amounts& amounts,
                   std::vector<BasisOfSales::RelatedStore>& relatedStores) {
  Table<float> before = trials.BeforeOpening(request.BosReplaceFac);
  // The replaced store is closed after the opening, so its whole former volume passes over as one
  // amount in year 0.
  if (request.BosReplaceFac) amounts.Credit(amounts.BosExistingSales, 0, before[*request.BosReplaceFac]);

  for (int year = 0; year <= years; ++year) {
    Table<float> after = trials.AfterOpening(year, Stage::Image);
    for (const int fac : after.Indexes()) {
      if (!IsOtherStore(request, fac)) continue;
      const bool related = std::ranges::count(request.related, fac) > 0;
      amounts.Credit(related ? amounts.BosRelated : amounts.BosCompetition, year, before[fac] - after[fac]);
    }
    // Demand that no other store served was lost to the market: it is float won back, not population growth.
    amounts.Credit(amounts.BosFloat, year, after[request.BosFac] - amounts.BosTotal.Through(year));
    for (auto& store : relatedStores) {
      store.amounts[year] = after[store.fac] - before[store.fac];
      store.volume = after[store.fac];
    }
    // Each later year is compared with the year before it, so its amounts are that year's changes
    // alone.
    before = std::move(after);
  }
}

// Credits `source` with whatever of the facility's volume at this stage the earlier stages do not explain.
void FindGrowth(Trials& trials, int fac, Stage stage, int years, Amounts& amounts, YearlyAmounts& source) {
  // Year 0 is the starting point of population and inflation, but its floats can already differ
  // from the balanced ones. If years 0 and 1 explain 105 so far and the volume in year 1 is 112,
  // the source gets 7 and the total then reaches 112 as well.
  for (int year = stage == Stage::Floats ? 0 : 1; year <= years; ++year)
    amounts.Credit(source, year, trials.AfterOpening(year, stage)[fac] - amounts.BosTotal.Through(year));
}

// By now the totals are the growth of the trade-area volume, and the sales from outside grow in step with that.
void FindOutsideSales(const Facility& facility, Amounts& amounts) {
  const bool byDraw = facility.VolumeMode == VolumeKind::Standard || facility.VolumeMode == VolumeKind::Special;
  if (!byDraw || facility.Draw == 0) return;
  for (int year = 0; year <= kBasisYears; ++year) {
    // Copied first, because Credit raises the total. With 80 from inside and a draw of 80, the
    // whole is 100 and 20 come from outside.
    const float inside = amounts.BosTotal[year];
    amounts.Credit(amounts.BosOutsideTA, year, inside / facility.Draw * 100 - inside);
  }
}

double Percent(double part, double whole) { return RatioOverPositive(part, whole) * 100; }

void SetPercents(TransferRow& row, double firstYearBase, double totalBase) {
  row.firstYearPercent = Percent(row.amounts.FirstYear(), firstYearBase);
  row.totalPercent = Percent(row.amounts.Total(), totalBase);
}

void ListSources(BasisOfSales& basis, const BasisOfSalesRequest& request, const Amounts& amounts) {
  const auto list = [&basis](SourceKind kind, const QString& label, const YearlyAmounts& source) {
    basis.sources.push_back({{source}, kind, label});
  };
  if (request.BosReplaceFac) list(SourceKind::ExistingSales, "Existing Sales", amounts.BosExistingSales);
  if (!request.related.empty()) list(SourceKind::Related, "Related Stores", amounts.BosRelated);
  list(SourceKind::Competition, "Competition", amounts.BosCompetition);
  list(SourceKind::Population, "Population", amounts.BosPopulation);
  list(SourceKind::Inflation, "Inflation", amounts.BosInflation);
  list(SourceKind::Float, TermFloat, amounts.BosFloat);
  list(SourceKind::OutsideTA, "Outside Trade Area", amounts.BosOutsideTA);

  const YearlyAmounts& total = basis.total.amounts = amounts.BosTotal;
  SetPercents(basis.total, total.FirstYear(), total.Total());
  for (TransferRow& source : basis.sources) SetPercents(source, total.FirstYear(), total.Total());
}

void TotalRelatedStores(BasisOfSales& basis) {
  BasisOfSales::RelatedStore& total = basis.relatedTotal;
  for (auto& store : basis.relatedStores) {
    SetPercents(store, store.volume, store.volume);
    for (int year = 0; year <= kBasisYears; ++year) total.amounts[year] += store.amounts[year];
    // A negative volume counts as 0, so that it does not shrink the base of the total's
    // percentages.
    total.volume += std::max(store.volume, 0.0f);
  }
  SetPercents(total, total.volume, total.volume);
}

}  // namespace

float YearlyAmounts::Through(int year) const { return std::accumulate(years.begin(), years.begin() + year + 1, 0.0f); }

BasisOfSales CalcBasisOfSales(const Model& model, const BasisOfSalesRequest& request, const ForecastStrategy& strategy,
                              Feedback& feedback) {
  const int years = std::clamp<int>(strategy.Years, 0, kBasisYears);
  const int fac = request.BosFac;
  // Declared before `trials`, which keeps a reference to it. Three years take 15 calculations of
  // the market, and each could report the same thing.
  UnrepeatedFeedback warnings(feedback);
  Trials trials(model, fac, strategy, warnings);
  BasisOfSales basis{.relatedStores = RelatedStores(request)};

  Amounts amounts;
  FindTransfers(trials, request, years, amounts, basis.relatedStores);
  FindGrowth(trials, fac, Stage::Population, years, amounts, amounts.BosPopulation);
  FindGrowth(trials, fac, Stage::Inflation, years, amounts, amounts.BosInflation);
  FindGrowth(trials, fac, Stage::Floats, years, amounts, amounts.BosFloat);
  FindOutsideSales(model.Facilities[fac], amounts);

  ListSources(basis, request, amounts);
  TotalRelatedStores(basis);
  return basis;
}

}  // namespace tarvo
