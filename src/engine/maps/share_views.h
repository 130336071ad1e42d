// What the market-share, crossover and override maps print beside their nodes.
// A cutoff is a market share in percent, and all but the overrides need a calculated model.
#pragma once

#include <QString>
#include <vector>

#include "engine/model/model.h"

namespace tarvo {

enum class ShareMeasure { Share, Volume };

// What one facility draws from one sector.
struct Trade {
  int fac = 0, sec = 0;
  float share = 0, volume = 0;

  QString Text(ShareMeasure measure) const;
  bool operator==(const Trade&) const = default;
};

using Trades = std::vector<Trade>;

// The sectors in which the facility reaches the cutoff. A closed facility has none.
Trades TradesOfFacility(const Model& model, int fac, float cutoff);

// The open facilities that reach the cutoff in the sector.
Trades TradesInSector(const Model& model, int sec, float cutoff);

// The sectors in which both facilities reach the cutoff, in the same order for each.
struct Crossover {
  Trades first, second;
};
Crossover CrossoverOf(const Model& model, int first, int second, float cutoff);

// "1,200 of 4,800 (25.0%)": the volume of the trades, as a part of all that the facility draws or the sector gives.
QString PartOfFacilityText(const Model& model, int fac, const Trades& trades);
QString PartOfSectorText(const Model& model, int sec, const Trades& trades);

inline constexpr int kOverrideKinds = 3;

// A facility's curve, image and radius in one sector, as printed; empty where its own value holds.
struct SectorOverrides {
  int sec = 0;
  std::array<QString, kOverrideKinds> texts;

  bool operator==(const SectorOverrides&) const = default;
};

// The sectors in which the facility has an override that is in force.
std::vector<SectorOverrides> OverridesOf(const Model& model, int fac);

// The facilities that an override table names.
Members FacilitiesWithOverrides(const Model& model);

}  // namespace tarvo
