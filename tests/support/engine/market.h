// Builds small markets whose figures can be worked out by hand.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

// Plane coordinates in miles, field date March 2009, default radius 2, roomy maxima. Keys run 1, 2, 3...
// Store and Area return the new record, for the test to adjust before it adds the next.
struct Market : Model {
  Market();

  // 1,000 square feet, 10,000 scripts, draw 100, image 100, curve 50.
  Facility& Store(float x, float y, const QString& chain = "Acme");

  // The same population at every date, 10 scripts a head, no float.
  Sector& Area(float x, float y, std::int16_t population = 1000);
};

// A market of data/samples, as it is after opening: "town.bal" or "town.p1".
Model SampleModel(const QString& name = "town.bal");

// A copy with every result calculated afresh.
Model Calculated(Model model);

}  // namespace tarvo
