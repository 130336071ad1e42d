// The frame and the grid of the dirt value chart, in its own units.
#pragma once

#include <vector>

#include "engine/analysis/dirt_value.h"

namespace tarvo {

struct DirtAxis {
  double min = 0, max = 0;  // The frame's ends: whole numbers, never the same.
  double mid = 0;           // Of the data, where the quadrants meet.
  double step = 0;          // The margin between the frame and the edge of the picture.
  std::vector<double> gridLines;
};

struct DirtFrame {
  DirtAxis x;  // Dirt value.
  DirtAxis y;  // Operations.
};

// Every dot falls inside the picture. Without any, an axis may run backwards; it then has no grid.
DirtFrame ScaleDirtValue(const std::vector<DirtPoint>& points);

}  // namespace tarvo
