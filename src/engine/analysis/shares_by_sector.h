// The market shares of facilities or of chains in every sector. All are in percent.
#pragma once

#include "engine/analysis/chains.h"

namespace tarvo {

struct SharesBySector {
  struct Column {
    QString name;
    std::optional<MapKey> key;  // A chain has none.
    Table<float> shares;        // By sector.
    float marketShare = 0;      // Of the whole market's potential.
  };

  Table<Column> columns;
  Table<float> sectorTotals;
  float marketTotal = 0;
};

inline const QString kNoOpenFacilityColumns =
    QStringLiteral("Contact programmer - problem with Facility Market Share by Sector Repor");

// A column for each open facility.
SharesBySector FacilitySharesBySector(const Model& model);

// The trade-area volumes behind a chain's share of the whole market.
enum class VolumeSource { Modelled, Observed };

// A column for each chain.
SharesBySector ChainSharesBySector(const Model& model, const ChainTable& chains,
                                   VolumeSource source = VolumeSource::Modelled);

}  // namespace tarvo
