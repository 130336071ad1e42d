/*
 * Keeps one cache of vertices for each layer, shared by its markets, and marks whose files are in
 * it.
 */
#include "engine/maps/street_map.h"

namespace tarvo {

bool StreetLayer::HasFile() const { return !std::ranges::all_of(files_, &QString::isEmpty); }

void StreetLayer::SetFiles(const PerMapMarket<QString>& files) {
  if (files != files_) Forget();
  files_ = files;
}

// The cache does not tell the markets apart, so all of them are forgotten together.
void StreetLayer::Forget() {
  loaded_ = {};
  // clear() would keep the memory.
  cache_ = std::vector<Vertex>();
}

bool StreetLayer::Store(int market, const std::vector<Vertex>& vertices) {
  constexpr std::ptrdiff_t kMostVertices = 2'147'483'000;
  // Only what still fits is kept.
  const std::ptrdiff_t kept = std::min(std::ssize(vertices), kMostVertices - std::ssize(cache_));
  cache_.insert(cache_.end(), vertices.begin(), vertices.begin() + kept);
  loaded_[market] = true;
  return kept == std::ssize(vertices);
}

LayerFormat FormatOfLayerFile(int layer, const QString& path) {
  const bool binary = layer != kSectorLayer && path.trimmed().endsWith(u'b', Qt::CaseInsensitive);
  return binary ? LayerFormat::Binary : LayerFormat::Text;
}

}  // namespace tarvo
