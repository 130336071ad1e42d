// Each facility's forecast volume at the market date beside its observed one, with totals and averages.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace tarvo {

// Where the forms of the report differ.
struct ProjectionRules {
  enum class Special { Hidden, HiddenAtNoLowDraw, Shown };

  Special specialStores = Special::Shown;  // What becomes of the forecast of a store in volume mode Special.
  bool undividedWithoutSize = false;       // Its forecast, not 0, is the forecast per area of a store without size.
  float leastRadius = 0.01f;               // Below it the default radius is shown.
};

inline constexpr ProjectionRules kGridProjection{ProjectionRules::Special::Hidden, true, 0.009f};
inline constexpr ProjectionRules kTextProjection{ProjectionRules::Special::HiddenAtNoLowDraw};
inline constexpr ProjectionRules kTextPlusProjection{ProjectionRules::Special::Shown};

struct ProjectedMarket {
  struct Line {
    int fac = 0;
    float size = 0;
    float radius = 0;
    double currentPerArea = 0;
    double difference = 0;  // Of the trade-area volume.

    // For an open facility.
    double forecast = 0;
    double forecastPerArea = 0;
    double percentChange = 0;  // 0 without an observed volume.
    bool forecastShown = false;
  };

  // Sums over some of the facilities. A quotient without a divisor is 0.
  struct Sums {
    int count = 0;
    double volume = 0;
    double size = 0;

    double AverageVolume() const;
    double AverageSize() const;
    double VolumePerArea() const;
  };

  std::vector<Line> lines;  // Without the closed facilities that never traded.
  Sums current;             // Observed volumes, of the facilities that have one.
  Sums open;                // Forecasts of every open facility, shown or not: the forecast total.
  Sums aboveLowDraw;        // Forecasts of those whose draw is above the low draw: the forecast averages.
  double difference = 0;
  double averageImage = 0;

  float lowDraw = 0;
  bool starred = false;  // The forecast total may include forecasts that are not shown.
};

ProjectedMarket ProjectMarket(const Model& model, const Members& facilities, float lowDraw,
                              const ProjectionRules& rules);

QString LowDrawNote(float lowDraw);  // "The low draw for forecast volumes is 5"
QString HiddenForecastsNote();       // "* Forecast total includes ...", without a full stop.

}  // namespace tarvo
