// Reads the polylines of a street-layer file, a portion at a time, keeping what lies near the market.
//
// A binary file (.qzb) is pairs of little-endian singles, x then y; a pair whose x is 0 ends a polyline.
// A text file (.qzk, .dxf) is DXF, of which only the VERTEX entities count; any other entity ends a polyline.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "engine/maps/map_view.h"

namespace tarvo {

// A point of a polyline, or with x = 0 the separator between two polylines.
struct Vertex {
  float x = 0, y = 0;

  bool IsSeparator() const { return x == 0; }
  bool operator==(const Vertex&) const = default;
};

enum class LayerFormat { Binary, Text };

// Why a file could not be read to its end. An empty title means the program's name.
struct LayerProblem {
  QString text, title;
};

class LayerReader {
 public:
  // Segments with an end inside `clip` are kept.
  LayerReader(const QString& path, LayerFormat format, const MapView& clip);

  // Reads some thousands of records: a step short enough to leave the window answering between steps.
  void ReadSome();
  bool AtEnd() const { return ended_; }

  // What has been kept so far. Once the reader is at its end, the last polyline has its separator too.
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::optional<LayerProblem>& Problem() const { return problem_; }

 private:
  void Open();
  void ReadBinaryRecords();
  void ReadTextRecords();
  void ReadVertex();
  std::optional<float> ReadCoordinate(const char* name);
  QByteArrayView ReadLine();
  void SkipLines(int count);

  void AddVertex(Vertex vertex);
  void EndPolyline();
  void Finish(std::optional<LayerProblem> problem = {});

  QString path_;
  LayerFormat format_;
  MapView clip_;

  std::optional<QByteArray> bytes_;  // Once the file has been opened.
  qsizetype position_ = 0;
  int records_ = 0;  // Lines or pairs read.
  bool ended_ = false;
  std::optional<LayerProblem> problem_;

  std::optional<Vertex> previous_;  // Within a polyline.
  bool inRun_ = false;              // The segment that ends at `previous_` was kept.
  std::vector<Vertex> vertices_;
};

}  // namespace tarvo
