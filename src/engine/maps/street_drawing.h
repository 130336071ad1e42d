// One drawing of the street map, handed out in small batches so that a window can stay responsive and give up
// at any point. Files are read on the way; one that is given up half read is read afresh the next time.
#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/maps/street_map.h"

namespace tarvo {

struct StreetBatch {
  int layer = 0;
  std::span<const Vertex> vertices;  // Valid until the next batch is taken. It may be empty.
  std::optional<LayerProblem> problem;
};

class StreetDrawing {
 public:
  // Plans the layers in use, from sector boundaries at the bottom to interstates on top.
  StreetDrawing(StreetMap& streets, const Model& model, const MapView& view);

  // Nothing once the drawing is complete.
  std::optional<StreetBatch> NextBatch();

 private:
  struct Task {
    int layer = 0;
    std::optional<int> market;  // Whose file to read; nothing for the layer's cache.
    QString path;
    bool drawn = true;
  };

  void PlanLayer(int layer, float mapWidth);
  std::optional<StreetBatch> FromCache(const Task& task);
  std::optional<StreetBatch> FromFile(const Task& task);
  std::span<const Vertex> TakeUpTo(std::span<const Vertex> vertices, std::size_t end);

  StreetMap& streets_;
  MapView clip_;
  std::deque<Task> tasks_;
  std::optional<LayerReader> reader_;
  std::size_t taken_ = 0;  // Vertices of the present task that have been handed out.
};

}  // namespace tarvo
