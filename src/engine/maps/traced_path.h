// The way from a sector to a facility, as the path window draws it.
#pragma once

#include <QLineF>
#include <QString>
#include <vector>

#include "engine/model/model.h"

namespace tarvo {

struct TracedLeg {
  QLineF line;
  QString length;  // Weighted, in miles or plane units: the map scale is not applied.
};

struct TracedPath {
  std::vector<TracedLeg> legs;  // From the sector on.
  QString distance;             // In the model's distance unit, with the sister penalties that no leg shows.
};

// Over the locations and barriers as they now stand, calculated or not.
TracedPath TracePath(const Model& model, int fac, int sec);

}  // namespace tarvo
