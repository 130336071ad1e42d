#include "engine/maps/street_map.h"

namespace tarvo {

bool StreetLayer::HasFile() const { return !std::ranges::all_of(files_, &QString::isEmpty); }

void StreetLayer::SetFiles(const PerMapMarket<QString>& files) {
  if (files != files_) Forget();
  files_ = files;
}

void StreetLayer::Forget() {
  loaded_ = {};
  cache_ = std::vector<Vertex>();
}

void StreetLayer::Store(int market, const std::vector<Vertex>& vertices) {
  cache_.insert(cache_.end(), vertices.begin(), vertices.end());
  loaded_[market] = true;
}

LayerFormat FormatOfLayerFile(int layer, const QString& path) {
  const bool binary = layer != kSectorLayer && path.trimmed().endsWith(u'b', Qt::CaseInsensitive);
  return binary ? LayerFormat::Binary : LayerFormat::Text;
}

}  // namespace tarvo
