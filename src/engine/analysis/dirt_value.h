// Dirt value: what a site would sell for its size if all stores were run alike. The operations value is how far
// the store really does better or worse than that.
#pragma once

#include <expected>
#include <vector>

#include "engine/analysis/chains.h"
#include "engine/base/feedback.h"

namespace tarvo {

// Between a facility's name and its map key in its label.
inline constexpr char kKeyDash[] = "  - ";

struct DirtPoint {
  QString DVLabel;
  double DVValue = 0;
  double DVOperations = 0;
  QString key;  // Of a facility, whose label ends with it; a chain has none.

  bool HasDot() const { return DVValue > 0; }
};

struct DirtValues {
  QString DVTitle;
  std::vector<DirtPoint> points;
};

// A calculated copy in which every facility's image is 100: the `neutral` of the two analyses below.
Model WithNeutralImages(Model model, Feedback& feedback);

// A point for each entry but an empty "Others". Its dirt value is the mean logarithm of its stores' modelled volume
// per size, times the market's mean volume per size.
std::expected<DirtValues, QString> DirtValueChain(const Model& neutral, const ChainTable& entries);

// A point for each facility, whose dirt value is its modelled volume per size.
DirtValues DirtValueFacil(const Model& neutral, const Members& facilities);

}  // namespace tarvo
