// Pulling power: how strongly a facility attracts the people of a sector.
#pragma once

#include <cmath>
#include <optional>
#include <span>

#include "engine/base/feedback.h"
#include "engine/calc/override_index.h"
#include "engine/model/model.h"

namespace tarvo {

// A facility's own radius, or the default when it has none.
inline float EffectiveRadius(const ModelHeader& header, float radius) {
  return radius < 0.01f ? header.DefRadius : radius;
}

// The size in square feet, weighted by the image.
inline float Attraction(const ModelHeader& header, float size, float image) {
  return double{header.AreaFactor} * size * image / 100;
}

// How far down its curve a facility's pull has slid at `distance`: 0 at the door, kDecayEnd where none is left.
inline float DecayPhase(float curve, float distance, float radius) {
  return double{curve} * 4 * distance / (double{radius} * 100);
}
inline constexpr float kDecayEnd = 6;

// Half a cosine wave from 2 down to 0. The pull is the attraction times this.
inline double Decay(float phase) {
  if (!(phase < kDecayEnd)) return 0;
  constexpr double kPi = 3.14159265358979;
  const float degrees = 30 * phase;
  return std::cos(degrees * kPi / 180) + 1;
}

// What a facility's pulls depend on, apart from its distances. A trial changes these and leaves the model alone.
struct PullSource {
  std::optional<MapKey> key;  // Whose overrides apply; none for a test site.
  float size = 0;
  float image = 0;
  float curve = 0;
  float radius = 0;  // As a facility stores it: 0 stands for the default.
  SegmentWeights weights = SegmentWeights::Filled(kNeutralWeight);
};

PullSource PullSourceOf(const Model& model, int fac);

// Where a row of pulls is not 0: at [first, first + count), though some of those may be 0 too. In a large market
// most of a facility's pulls are 0, and a sum over its row need read only its span.
struct PullSpan {
  int first = 0;
  int count = 0;
};

// A snapshot of the header, the sectors and the overrides, good for any number of facilities and trials.
class PullCalculator {
 public:
  explicit PullCalculator(const Model& model);

  // Both spans have sector s at [s - 1]; the distances are as the router gives them. Returns where the pulls are
  // not 0.
  PullSpan Fill(const PullSource& source, std::span<const float> distances, std::span<float> pulls) const;

  // For each sector, the distance beyond which a source without overrides has no pull there.
  void FillReaches(const PullSource& source, std::span<float> reaches) const;

 private:
  struct Terms {
    float image, curve, radius;
  };

  Terms OwnTerms(const PullSource& source, int sec) const;
  Terms OverriddenTerms(const PullSource& source, int sec) const;
  float Pull(const PullSource& source, int sec, Terms terms, float distance) const;

  ModelHeader header_;
  Table<float> sectorRadii_;
  Table<int> sectorSegments_;  // Empty while lifestyles are off.
  OverrideIndex images_, curves_, radii_;
};

// Fills the pull matrix and the sums from the distances as they stand.
void RecalcPullPowers(Model& model, Feedback& feedback);

// Adds up each sector's pulls of the open facilities.
void SumPulls(Model& model);

}  // namespace tarvo
