/*
 * Sorts a facility's sectors into rings by distance and sums the figures of each ring. One pass
 * over the sectors finds the band, lengthens the table as far as needed and adds to that band's
 * own figures. Only then does Cumulate set the edges and running sums, since the number of bands
 * is not known earlier.
 */
#include "engine/analysis/distance_bands.h"

#include <algorithm>
#include <cmath>

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/calc/store_volume.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

constexpr double kStepsPerBand = 500;

// A double, because a tiny interval gives a number beyond any integer.
// A report's band, not a value of the model.
double BandOf(float distance, float interval) {
  // With an interval of 2, a distance of 1.999 gives 499.75 steps, rounded to 500, and so band 2;
  // 1.99 gives 498 steps and stays in band 1. Negative distances count as 0.
  return std::floor(RoundEven(kStepsPerBand * std::max(distance, 0.0f) / interval) / kStepsPerBand) + 1;
}

BandFigures FiguresOf(const Model& model, int fac, int sec, double storeVolume) {
  const float volume = model.VolumeMatrix(fac, sec);
  return {.population = static_cast<float>(model.Sectors[sec].CurPop),
          .potential = static_cast<float>(Potential(model.Sectors[sec])),
          .volume = volume,
          .percentOfSales = static_cast<float>(Ratio(volume * 100.0, storeVolume))};
}

void Cumulate(Table<DistanceBands::Band>& bands, float interval) {
  float edge = 0;
  BandFigures within;
  for (DistanceBands::Band& band : bands) {
    band.lower = edge;
    // Moves the edge on as well, so the next band starts exactly where this one ends.
    band.upper = edge += interval;
    band.cumulative = within += band.own;
  }
}

}  // namespace

BandFigures& BandFigures::operator+=(const BandFigures& other) {
  population += other.population;
  potential += other.potential;
  volume += other.volume;
  percentOfSales += other.percentOfSales;
  return *this;
}

std::expected<DistanceBands, QString> BandsByDistance(const Model& model, int fac, float interval, int maxBands) {
  // Written as a negation so that NaN is refused too.
  if (!(interval > 0)) return std::unexpected(kIntervalNotPositive);

  const double storeVolume = StoreVolume(model.Facilities[fac], model.FacVolume[fac]);
  Table<DistanceBands::Band> bands(1);
  for (const int sec : model.Sectors.Indexes()) {
    const double number = BandOf(model.ModelHdr.MapScale * model.DistanceMatrix(fac, sec), interval);
    // Has to precede the cast below, because converting a double beyond the range of int is
    // undefined.
    if (!(number <= maxBands))
      return std::unexpected("Distance interval is too small: it gives more than " + Masked(maxBands, u"#,##0") +
                             " bands.");
    const int band = static_cast<int>(number);
    if (!bands.Has(band)) bands.Resize(band);
    bands[band].own += FiguresOf(model, fac, sec, storeVolume);
    bands[band].sectors.push_back(sec);
  }
  Cumulate(bands, interval);
  return DistanceBands{fac, std::move(bands)};
}

}  // namespace tarvo
