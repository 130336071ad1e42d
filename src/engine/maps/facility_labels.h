// The values that the path window can print beside the facilities.
#pragma once

#include <QString>

#include "engine/model/model.h"

namespace tarvo {

enum class FacilityLabel {
  Image,
  Curve,
  Draw,
  Size,
  Name,
  Radius,
  CrossStreet,
  Address,
  City,

  // These have no meaning for a closed facility.
  VolumePerSize,
  ObservedVolume,
  TradeAreaVolume,
  MarketShare,
  ImageRank,
  IpaRank,
};

// By record; empty for a facility that gets none. Results are those of the last calculation, and are left out
// when facilities have come or gone since.
Table<QString> FacilityLabels(const Model& model, FacilityLabel label, bool withClosed);

}  // namespace tarvo
