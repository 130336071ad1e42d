/*
 * Plans a drawing as a queue of tasks and serves it batch by batch, cached vertices in slices and
 * files as they are read. The front task stays until it yields nothing; then the reader and the
 * count are reset for the next. A file read to its end is stored in its layer's cache, from which
 * later drawings take it.
 */
#include "engine/maps/street_drawing.h"

namespace tarvo {
namespace {

constexpr std::size_t kBatchSize = 4000;

LayerProblem LayerIsFull(int layer) {
  return {QString("Layer %1 has exceeded the program limit (2,147,483,000 verticies). Subsequent streets on this level "
                  "will be ignored")
              .arg(layer)};
}

}  // namespace

StreetDrawing::StreetDrawing(StreetMap& streets, const Model& model, const MapView& view)
    : streets_(streets), clip_(FindMapBound(model).value_or(view)) {
  for (int layer = kMapLayers; layer >= 1; --layer) {
    if (streets.LayerUseNow[layer]) PlanLayer(layer, view.WidthInUnits(model.ModelHdr));
  }
}

// The cutoff holds for a complete cache and for binary files; a partial cache and text files are always drawn.
void StreetDrawing::PlanLayer(int layer, float mapWidth) {
  const StreetLayer& source = streets_.Layers[layer];
  const bool hasCutoff = layer == kStreetLayer;
  const bool partial =
      std::ranges::any_of(OneTo(kMapMarkets), [&](int market) { return source.AwaitsReading(market); });
  // The cache is queued ahead of the files: they are added to it as they finish, and a later cache
  // task would draw them twice.
  if (partial || !hasCutoff || mapWidth < streets_.StreetCutoff) tasks_.push_back({.layer = layer});
  for (const int market : OneTo(kMapMarkets)) {
    if (!source.AwaitsReading(market)) continue;
    const QString& path = source.LayerFileNames()[market];
    const bool binary = FormatOfLayerFile(layer, path) == LayerFormat::Binary;
    // A binary street file on too wide a map is still read and stored, but with `drawn` false its
    // batches carry no vertices.
    tasks_.push_back({layer, market, path, !(hasCutoff && binary && mapWidth > streets_.StreetCutoff)});
  }
}

std::optional<StreetBatch> StreetDrawing::NextBatch() {
  // An ended task does not end the call: the loop goes on to the next, so nothing is returned only
  // when the queue is empty.
  for (; !tasks_.empty(); tasks_.pop_front()) {
    const Task& task = tasks_.front();
    if (auto batch = task.market ? FromFile(task) : FromCache(task)) return batch;
    reader_.reset();
    taken_ = 0;
  }
  return {};
}

std::optional<StreetBatch> StreetDrawing::FromCache(const Task& task) {
  const std::vector<Vertex>& cache = streets_.Layers[task.layer].Cache();
  if (taken_ >= cache.size()) return {};
  return StreetBatch{task.layer, TakeUpTo(cache, std::min(taken_ + kBatchSize, cache.size()))};
}

std::optional<StreetBatch> StreetDrawing::FromFile(const Task& task) {
  StreetLayer& layer = streets_.Layers[task.layer];
  const bool replaced = layer.LayerFileNames()[*task.market] != task.path;
  // Store marks the file as read, so the call after the last batch ends the task here. So does a
  // change of the file's name during the drawing.
  if (replaced || !layer.AwaitsReading(*task.market)) return {};
  if (!reader_) reader_.emplace(task.path, FormatOfLayerFile(task.layer, task.path), clip_);
  reader_->ReadSome();
  const std::vector<Vertex>& vertices = reader_->Vertices();
  // Store runs only at the end of the file, which keeps a half-read file out of the cache.
  const bool full = reader_->AtEnd() && !layer.Store(*task.market, vertices);
  return StreetBatch{task.layer, TakeUpTo(vertices, task.drawn ? vertices.size() : 0),
                     full ? LayerIsFull(task.layer) : reader_->Problem()};
}

// A batch begins with the last vertex of the one before, so that no segment falls between two.
std::span<const Vertex> StreetDrawing::TakeUpTo(std::span<const Vertex> vertices, std::size_t end) {
  // After 4000 vertices the next batch starts at index 3999, so a full one then holds 4001.
  const std::size_t begin = taken_ > 0 ? taken_ - 1 : 0;
  taken_ = end;
  return vertices.subspan(begin, end - begin);
}

}  // namespace tarvo
