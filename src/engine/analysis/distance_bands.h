// How far a facility's trade reaches: its sectors in rings of equal width. The market must be calculated.
#pragma once

#include <QString>
#include <expected>

#include "engine/analysis/potential.h"
#include "engine/model/model.h"

namespace tarvo {

struct BandFigures {
  float population = 0;
  float potential = 0;
  float volume = 0;
  float percentOfSales = 0;  // Of the whole store's volume; 0 when the draw or the trade-area volume is below 1.

  // Percent of the potential, float included.
  double Share() const { return PercentOfPotential(volume, potential); }

  BandFigures& operator+=(const BandFigures& other);
};

struct DistanceBands {
  struct Band {
    float lower = 0, upper = 0;  // In the model's distance unit.
    BandFigures own;
    BandFigures cumulative;  // From the facility out to this band.
    Members sectors;
  };

  int fac = 0;
  Table<Band> bands;  // Out to the farthest sector, empty ones included.
};

inline const QString kIntervalNotPositive = QStringLiteral("Distance interval must be greater than zero.");

// A sector within a thousandth of an interval below a band's edge already lies in the next.
// Refused, with the message for the user, when the interval is not above 0 or gives more than `maxBands`.
std::expected<DistanceBands, QString> BandsByDistance(const Model& model, int fac, float interval, int maxBands);

}  // namespace tarvo
