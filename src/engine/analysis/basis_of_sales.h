// Where a facility's forecast sales come from: the store it replaces, other stores, and the market's growth.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/feedback.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

struct BasisOfSalesRequest {
  int BosFac = 0;                    // Open in the model.
  std::optional<int> BosReplaceFac;  // Closed in the model.
  Members related;                   // The analyst's own stores; may be empty.
};

inline constexpr int kBasisYears = 3;

// An amount for the opening (year 0) and for each forecast year. Years beyond the strategy's stay 0.
struct YearlyAmounts {
  std::array<float, kBasisYears + 1> years{};

  float& operator[](int year) { return years[year]; }
  float operator[](int year) const { return years[year]; }

  // The sum of years 0 to `year`.
  float Through(int year) const;
  float FirstYear() const { return Through(1); }  // Reports show the opening and year 1 as one.
  float Total() const { return Through(kBasisYears); }
};

// One row of the report. A percentage is 0 when what it is taken of is not above 0.
struct TransferRow {
  YearlyAmounts amounts;
  double firstYearPercent = 0;
  double totalPercent = 0;
};

struct BasisOfSales {
  enum class SourceKind { ExistingSales, Related, Competition, Population, Inflation, Float, OutsideTA };

  // Percentages are of the facility's own sales. Existing sales have no later years.
  struct Source : TransferRow {
    SourceKind kind = SourceKind::Competition;
    QString label;
  };

  // Amounts are changes, negative when the store loses. Percentages are of `volume`, which it is left with.
  struct RelatedStore : TransferRow {
    int fac = 0;
    float volume = 0;
  };

  // In print order. Existing sales and related stores are there only if the request names any.
  std::vector<Source> sources;
  TransferRow total;  // Its amounts through a year are the facility's sales in that year.

  // Each store once, in the order of the request, without the facility itself and the one it replaces.
  std::vector<RelatedStore> relatedStores;
  RelatedStore relatedTotal;
};

// Takes copies of a calculated Tactics model through the opening and up to three years.
BasisOfSales CalcBasisOfSales(const Model& model, const BasisOfSalesRequest& request, const ForecastStrategy& strategy,
                              Feedback& feedback);

}  // namespace tarvo
