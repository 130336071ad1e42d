/*
 * Turns a calculated model into chart points that set a modelled volume per size against what the
 * store really sells beyond it. Both analyses read their stores through VolumesPerSize; the chain
 * analysis adds a stricter filter and then averages over the stores of each chain. They expect the
 * model that WithNeutralImages returns, so that has to run first.
 */
#include "engine/analysis/dirt_value.h"

#include <cmath>

#include "engine/analysis/chain_selection.h"
#include "engine/analysis/report_volume.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/calc/fit.h"
#include "engine/calc/market.h"

namespace tarvo {
namespace {

struct PerSize {
  float modelled = 0;
  float observed = 0;

  float Operations() const { return observed - modelled; }
};

// Nothing for a facility that is closed, or lacks an observed volume or a size.
std::optional<PerSize> VolumesPerSize(const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  const float size = model.FacSize(facility);
  // A size of 1 or less counts as none, which also keeps the divisions below away from zero.
  if (facility.Closed || !HasObservedVolume(facility) || size <= 1) return {};
  const auto volume = static_cast<float>(StoreVolume(facility, model.FacVolume[fac]));
  return PerSize{volume / size, facility.ObsVol / size};
}

// In a chain it must also sell something in the market.
std::optional<PerSize> ChainVolumesPerSize(const Model& model, int fac) {
  return model.FacVolume[fac] > 1 ? VolumesPerSize(model, fac) : std::nullopt;
}

class Mean {
 public:
  void Add(double value) {
    sum_ += value;
    ++count_;
  }
  bool IsEmpty() const { return count_ == 0; }
  double Value() const { return Ratio(sum_, count_); }

 private:
  double sum_ = 0;
  int count_ = 0;
};

}  // namespace

// Works on its own copy, so the caller's model keeps its images and volumes. The reset has to come
// before the calculation, or the volumes would still reflect the old images.
Model WithNeutralImages(Model model, Feedback& feedback) {
  ResetImages(model);
  CalcMkt(model, feedback);
  return model;
}

std::expected<DirtValues, QString> DirtValueChain(const Model& neutral, const ChainTable& entries) {
  Mean market;
  for (const int fac : neutral.Facilities.Indexes()) {
    if (const auto store = ChainVolumesPerSize(neutral, fac)) market.Add(store->modelled);
  }
  if (market.IsEmpty()) return std::unexpected("There are no facility volumes - exit graphics");

  DirtValues values{.DVTitle = "Dirt Value Analysis by Chain"};
  for (const int entry : entries.Chains.Indexes()) {
    const Chain& chain = entries.Chains[entry];
    Mean logarithm, operations;
    for (const int fac : chain.Facilities) {
      const auto store = ChainVolumesPerSize(neutral, fac);
      if (!store || store->modelled <= 0) continue;  // A draw below 1 leaves no volume to take the logarithm of.
      // Stores with 10 and 1,000 per size have logarithms 1 and 3, mean 2; with a market mean of
      // 300 the chain's dirt value is 600.
      logarithm.Add(std::log10(double{store->modelled}));
      operations.Add(store->Operations());
    }
    // Both the last place and the name are tested, so a chain elsewhere in the table that bears
    // this name keeps its point. A chain without usable stores stays too, with a value of 0 and
    // hence no dot.
    const bool isPool = entry == entries.Chains.size() && chain.Name == kOtherChains;
    if (!isPool || !logarithm.IsEmpty())
      values.points.push_back({chain.Name, market.Value() * logarithm.Value(), operations.Value()});
  }
  return values;
}

DirtValues DirtValueFacil(const Model& neutral, const Members& facilities) {
  DirtValues values{.DVTitle = "Dirt Value Analysis by Facility"};
  for (const int fac : facilities) {
    const Facility& facility = neutral.Facilities[fac];
    // A facility without usable volumes still gets a point, at zero, so the points match the
    // members one to one.
    const PerSize store = VolumesPerSize(neutral, fac).value_or(PerSize());
    const QString key = KeyText(facility.Key);
    values.points.push_back({StoreName(facility) + kKeyDash + key, store.modelled, store.Operations(), key});
  }
  return values;
}

}  // namespace tarvo
