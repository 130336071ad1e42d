// Forecasts a facility's sales under a strategy, from the present pulls and without recalculating the market.
#pragma once

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <vector>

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

// Sales over the facility's size, a size of 0 counting as 1.
double SalesPerArea(const Model& model, int fac, double sales);

// The first three years of several facilities side by side.
struct ThreeYearGrowth {
  struct Year {
    float sales = 0;
    float perArea = 0;
  };
  struct Line {
    int fac = 0;
    Slots<Year, 3> years;
  };

  std::vector<Line> lines;
  Slots<Year, 3> average;  // Its sales per area are total sales over total size.
  int averageImage = 0;
};

// Refuses strategy number `forecast`, with the message for the user, when it covers fewer years.
std::expected<void, QString> CheckThreeYears(const ForecastStrategy& strategy, int forecast);

ThreeYearGrowth ForecastThreeYears(const Model& model, const ForecastStrategy& strategy, const Members& facilities,
                                   Feedback& feedback);

}  // namespace tarvo
