// Where a facility's volume comes from, sector by sector. The market must be calculated.
#pragma once

#include <optional>
#include <vector>

#include "engine/analysis/takings.h"

namespace tarvo {

struct SectorVolumes {
  struct Line {
    MapKey key = 0;
    float share = 0;  // The sector's own percents, which it has even if nobody lives there.
    float floatPercent = 0;
    float distance = 0;
    Takings takings;
  };

  int fac = 0;
  float cutoff = 0;
  std::vector<Line> lines;  // The sectors whose share reaches the cutoff, in record order.
  Takings listed, others;

  double tradeAreaVolume = 0;
  double marketShare = 0;  // Percent.
  double storeVolume = 0;  // 0 when the draw or the trade-area volume is below 1.

  Takings Total() const { return listed + others; }

  // Nothing for a store that sells next to nothing.
  std::optional<double> PercentOfSales(const Line& line) const;

  // Both are by difference, so that the column of volumes adds up.
  double OtherVolume() const { return tradeAreaVolume - listed.volume; }
  double OutsideVolume() const { return storeVolume - tradeAreaVolume; }
};

SectorVolumes VolumesBySector(const Model& model, int fac, float cutoff);

}  // namespace tarvo
