// The circular trade area of a facility: whatever lies within a radius of it, as the crow flies.
#pragma once

#include <vector>

#include "engine/analysis/demographics.h"
#include "engine/model/model.h"

namespace tarvo {

inline constexpr int kLeadingSegments = 10;

struct TradeArea {
  struct Segment {
    QString code;
    double percent = 0;  // Of the area's current population.
  };

  int fac = 0;
  float volume = 0;     // The whole store's.
  int competitors = 0;  // Other open facilities.
  AreaProfile people;
  std::vector<Segment> leadingSegments;  // Largest first; none unless lifestyle weighting is on.
};

// One for each of `facilities` that is open. The radius is in the model's distance unit.
std::vector<TradeArea> TradeAreas(const Model& model, const Members& facilities, double radius);

}  // namespace tarvo
