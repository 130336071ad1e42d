// What a store's profile page works out from its record, and the ratings that the page lists.
#pragma once

#include <array>

#include "engine/model/model.h"

namespace tarvo {

// A quotient without a divisor is 0.
struct StoreFacts {
  // The observed volume over the model's size, and over each area.
  float perSize = 0;
  double perTotalArea = 0, perSalesArea = 0;

  double marketShare = 0;  // The modelled volume as a fraction of the market's potential.
  float totalScript = 0;
  float rxDistribution = 0;  // The total script as a fraction of the observed volume.
};

// By facility.
Table<StoreFacts> FactsOfStores(const Model& model);

struct Rating {
  QString label;
  float value = 0;
};

std::array<Rating, 11> RatingsOf(const Facility& facility);

inline const QString kRatingsLegend =
    QStringLiteral("Evaluation Ratings: 0-N/A; 1-Poor; 2-Below Average; 3-Average; 4-Above Average; 5-Excellent");

// "Dayton, OH"; empty without a city.
QString CityText(const Facility& facility);

}  // namespace tarvo
