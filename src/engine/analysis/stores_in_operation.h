// The observed volumes and sizes of a list of facilities, closed ones included.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace tarvo {

struct StoresInOperation {
  struct Line {
    int fac = 0;
    float size = 0;
    float scriptsPerArea = 0;
    float radius = 0;  // The default radius where the facility has none.
  };
  struct Figures {
    double scripts = 0;
    double size = 0;
    double image = 0;
  };

  std::vector<Line> lines;
  Figures total, average;
  double scriptsPerArea = 0;  // Total scripts over total size.
};

StoresInOperation SummarizeStores(const Model& model, const Members& facilities);

}  // namespace tarvo
