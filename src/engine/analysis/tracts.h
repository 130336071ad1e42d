// Groups sectors into census tracts.
#pragma once

#include <QString>
#include <expected>
#include <vector>

#include "engine/analysis/demographics.h"
#include "engine/model/model.h"

namespace tarvo {

struct CensusTract {
  float Number = 0;  // 0 gathers the sectors that have none.
  Members Sectors;
};

// In ascending order of their numbers; within a tract the sectors keep their order.
std::vector<CensusTract> GroupByTract(const Model& model);

// The census figures of every tract and of the whole market, weighted by census population.
struct TractCensus {
  struct TractSummary : AreaProfile {
    float Tract = 0;
  };

  std::vector<TractSummary> tracts;
  AreaProfile market;
};

// Refused, with the message for the user, without sectors or when one of them has no household size.
std::expected<TractCensus, QString> CensusByTract(const Model& model);

inline const QString kNoSectorsForReport = QStringLiteral("You must have sector information to create this report");

}  // namespace tarvo
