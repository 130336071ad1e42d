// Where a facility's volume comes from, by census tract in ascending order. The market must be calculated.
#pragma once

#include <vector>

#include "engine/analysis/takings.h"
#include "engine/calc/geography.h"

namespace tarvo {

struct TractVolumes {
  struct Line {
    float tract = 0;
    Takings takings;
    float meanDistance = 0;  // Of the trips from its sectors.
  };

  int fac = 0;
  std::vector<Line> lines;
  Takings total;
};

TractVolumes VolumesByTract(const Model& model, int fac);

// The volumes beside who lives in each tract, carried on to the sales of the whole store.
struct TractForecast {
  struct Line {
    float tract = 0;
    Takings takings;
    Bearing bearing;  // From the facility to the plain average of the sectors' locations.

    // Weighted by the current population.
    double percentBlack = 0, percentWhite = 0;
    double income = 0;
  };

  int fac = 0;
  std::vector<Line> lines;
  Takings total;
  float percentBeyond = 0;
  double storeVolume = 0;  // 0 when the draw or the total volume is below 1.

  double VolumeBeyond() const { return storeVolume - total.volume; }
};

TractForecast ForecastByTract(const Model& model, int fac);

}  // namespace tarvo
