// The street map under a market: seven layers, each from the files of up to four street-map markets.
#pragma once

#include <QString>
#include <vector>

#include "engine/base/table.h"
#include "engine/maps/layer_reader.h"

namespace tarvo {

// Layers count from 1: interstates, highways, major roads, streets, railroads, water, sector boundaries.
inline constexpr int kMapLayers = 7;
inline constexpr int kStreetLayer = 4;
inline constexpr int kSectorLayer = 7;
inline constexpr int kMapMarkets = 4;
inline constexpr float kDefaultStreetCutoff = 100;

template <class T>
using PerLayer = Slots<T, kMapLayers>;
template <class T>
using PerMapMarket = Slots<T, kMapMarkets>;

// One layer's files, and what has been read from them.
class StreetLayer {
 public:
  // Empty for a market without a file.
  const PerMapMarket<QString>& LayerFileNames() const { return files_; }
  bool HasFile() const;

  // Forgets what was read, unless the names are the same as before.
  void SetFiles(const PerMapMarket<QString>& files);

  // Has the files read again at the next drawing.
  void Forget();

  // Whether the market has a file that has not been read yet.
  bool AwaitsReading(int market) const { return !files_[market].isEmpty() && !loaded_[market]; }

  // The polylines of all files read, near the market.
  const std::vector<Vertex>& Cache() const { return cache_; }

  // Adds what the market's file held. A file that failed counts as read, so that it is reported once.
  // False when the layer is full, and some vertices were dropped.
  bool Store(int market, const std::vector<Vertex>& vertices);

 private:
  PerMapMarket<QString> files_;
  PerMapMarket<bool> loaded_;
  std::vector<Vertex> cache_;
};

struct StreetMap {
  PerLayer<StreetLayer> Layers;
  PerLayer<bool> LayerUseNow;
  float StreetCutoff = kDefaultStreetCutoff;  // Streets are left off a map wider than this, in the model's unit.

  PerMapMarket<QString> Folders;  // As chosen: the header keeps only their beginnings.
  bool MultiMarket = false;
};

// Sector boundaries are always text; another layer is binary when its name ends in "b".
LayerFormat FormatOfLayerFile(int layer, const QString& path);

}  // namespace tarvo
