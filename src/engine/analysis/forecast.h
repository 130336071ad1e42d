// Forecasts a facility's sales under a strategy, from the present pulls and without recalculating the market.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/calc/override_index.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

// Every sector's population and per-capita value at one date.
struct Projection {
  Table<std::int16_t> pops;
  Table<float> pcs;

  float Potential() const;
};

// The facility's trade-area volume at the projection's date, with its image `factor` times today's.
float FcstFacVolume(const Model& model, float factor, const Projection& projection, int fac, ForecastMethod method,
                    const OverrideIndex& imageOverrides);

// Store sales, period by period. Year 1 and quarter 4 end at the market date. A closed facility sells nothing.
// Each date is projected once, however many facilities are asked about. The market must be calculated.
class Forecaster {
 public:
  Forecaster(const Model& model, const ForecastStrategy& strategy, Feedback& feedback);

  // The strategy's years, held to 1 to 10.
  int Years() const;

  double Quarter(int fac, int quarter);
  double YearAverage(int fac, int year);
  double YearEnd(int fac, int year);

  struct SalesAndShare {
    double sales = 0;            // As YearEnd, but year 1 takes its factor under every method.
    std::optional<float> share;  // A fraction of the market's potential, if that has any.
  };
  SalesAndShare YearEndWithShare(int fac, int year);

 private:
  bool ScalesVolume() const { return strategy_.CalcMeth == ForecastMethod::ScaleVolume; }
  int YearEndMonths(int year) const;
  const Projection& ProjectionAt(int months);

  float VolumeAt(int fac, float factor, int months);
  double StoreSales(int fac, float tradeAreaVolume) const;
  double PresentSales(int fac) const { return StoreSales(fac, model_.FacVolume[fac]); }
  double SalesAt(int fac, float factor, int months) { return StoreSales(fac, VolumeAt(fac, factor, months)); }

  const Model& model_;
  ForecastStrategy strategy_;
  Feedback& feedback_;
  OverrideIndex imageOverrides_;
  std::map<int, Projection> projections_;
};

// What forecast sales are divided by: the facility's size, a size of 0 counting as 1.
float SizeOrOne(const Model& model, int fac);

}  // namespace tarvo
