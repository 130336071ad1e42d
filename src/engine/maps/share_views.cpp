/*
 * Collects trades from the share and volume matrices for a facility, a sector or a pair of
 * facilities, and gathers overrides by sector. The trade lists all pass through Reaches, so closed
 * facilities and shares under the cutoff drop out in the same way. The part texts walk the
 * matrices again without a cutoff to find the whole.
 */
#include "engine/maps/share_views.h"

#include <map>
#include <unordered_set>

#include "engine/base/numbers.h"
#include "engine/calc/override_index.h"
#include "engine/maps/map_text.h"

namespace tarvo {
namespace {

// The cutoff is inclusive: a share of exactly 5 reaches a cutoff of 5.
bool Reaches(const Model& model, int fac, int sec, float cutoff) {
  return !model.FacClosed(fac) && model.ShareMatrix(fac, sec) >= cutoff;
}

Trade TradeOf(const Model& model, int fac, int sec) {
  return {fac, sec, model.ShareMatrix(fac, sec), model.VolumeMatrix(fac, sec)};
}

double VolumeOf(const Trades& trades) {
  double volume = 0;
  for (const Trade& trade : trades) volume += trade.volume;
  return volume;
}

QString PartText(const Trades& part, const Trades& whole) {
  const double some = VolumeOf(part), all = VolumeOf(whole);
  return QString("%1 of %2 (%3)").arg(Masked(some, u"#,##0"), Masked(all, u"#,##0"), Masked(Ratio(some, all), u"0.0%"));
}

// lowest() and not min(), which for a float is the least positive normal value and would leave out
// shares of 0.
constexpr float kNoCutoff = std::numeric_limits<float>::lowest();

// The order fixes the places in SectorOverrides::texts: 0 curve, 1 image, 2 radius.
std::array<const Table<OverrideEntry>*, kOverrideKinds> OverrideTables(const Model& model) {
  return {&model.CurveOverrides, &model.ImageOverrides, &model.RadiusOverrides};
}

}  // namespace

QString Trade::Text(ShareMeasure measure) const {
  return measure == ShareMeasure::Share ? Masked(share, u"0.0") : Masked(volume, u"#,##0");
}

Trades TradesOfFacility(const Model& model, int fac, float cutoff) {
  Trades trades;
  for (const int sec : model.Sectors.Indexes()) {
    if (Reaches(model, fac, sec, cutoff)) trades.push_back(TradeOf(model, fac, sec));
  }
  return trades;
}

Trades TradesInSector(const Model& model, int sec, float cutoff) {
  Trades trades;
  for (const int fac : model.Facilities.Indexes()) {
    if (Reaches(model, fac, sec, cutoff)) trades.push_back(TradeOf(model, fac, sec));
  }
  return trades;
}

// Both lists grow in the same step, so equal positions hold the same sector. If either facility is
// closed, both lists stay empty.
Crossover CrossoverOf(const Model& model, int first, int second, float cutoff) {
  Crossover crossover;
  for (const Trade& trade : TradesOfFacility(model, first, cutoff)) {
    if (!Reaches(model, second, trade.sec, cutoff)) continue;
    crossover.first.push_back(trade);
    crossover.second.push_back(TradeOf(model, second, trade.sec));
  }
  return crossover;
}

QString PartOfFacilityText(const Model& model, int fac, const Trades& trades) {
  return PartText(trades, TradesOfFacility(model, fac, kNoCutoff));
}

QString PartOfSectorText(const Model& model, int sec, const Trades& trades) {
  return PartText(trades, TradesInSector(model, sec, kNoCutoff));
}

// The map joins the three kinds into one entry for a sector, and returns the sectors in record
// order.
std::vector<SectorOverrides> OverridesOf(const Model& model, int fac) {
  std::map<int, SectorOverrides> bySector;
  for (int kind = 0; kind < kOverrideKinds; ++kind) {
    const OverrideIndex index(*OverrideTables(model)[kind], model.Sectors);
    for (const auto [sec, value] : index.Of(model.Facilities[fac].Key)) {
      // Must skip before bySector[sec] is touched, since that alone would create an entry with
      // empty texts.
      if (value < kLeastGiven) continue;
      bySector[sec].sec = sec;
      bySector[sec].texts[kind] = MapNumberText(value, u"0.##");
    }
  }
  const auto overrides = bySector | std::views::values;
  return {overrides.begin(), overrides.end()};
}

// Walking the facilities rather than the entries gives record order without duplicates, and drops
// keys that no facility has. The entries' values are not looked at.
Members FacilitiesWithOverrides(const Model& model) {
  std::unordered_set<MapKey> keys;
  for (const Table<OverrideEntry>* table : OverrideTables(model))
    for (const OverrideEntry& entry : *table) keys.insert(entry.FacKey);
  Members facilities;
  for (const int fac : model.Facilities.Indexes()) {
    if (keys.contains(model.Facilities[fac].Key)) facilities.push_back(fac);
  }
  return facilities;
}

}  // namespace tarvo
