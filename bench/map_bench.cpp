// Painting a map of 900 stores and 9,000 sectors, and a street layer of a million vertices.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "desktop/maps/canvas/map_display.h"
#include "desktop/maps/canvas/street_image.h"
#include "engine/base/files.h"
#include "engine/base/packed.h"
#include "metro.h"

namespace tarvo {
namespace {

// Times two kinds of map drawing on a model that MetroPicture opens and fits to its picture. The
// repaint installs its scene once and then only refreshes it. The street measurement writes a
// layer file from LayerFile before its loop, and in each step reads that file afresh and draws it.
// Both set up the map state outside the timed loop, so that opening the model and making the file
// are not counted.
constexpr int kPolylines = 100'000;
constexpr int kVerticesEach = 10;

struct MetroPicture {
  MetroPicture() {
    state.View = FullView(model).value();
    picture.resize(1000, 1000);
    picture.SetScale(state.View.At(0, 0), state.View.At(1, 1));
  }

  // Stands before the other members and is opened before the constructor's body runs, which takes
  // the full view from it.
  Model model = OpenedMetro();
  MapState state;
  Picture picture{"Picture1"};
};

// Short winding streets all over the view.
QByteArray LayerFile(const MapView& view, LayerFormat format) {
  QRandomGenerator random(1);
  PackedWriter binary;
  QByteArray text;
  for (int polyline = 0; polyline < kPolylines; ++polyline) {
    QPointF place(random.generateDouble(), random.generateDouble());
    for (int vertex = 0; vertex < kVerticesEach; ++vertex) {
      // Each step moves by at most 0.005 of the view either way, so ten vertices end no more than
      // 0.05 from where the street began.
      place += QPointF(random.generateDouble() - 0.5, random.generateDouble() - 0.5) / 100;
      const QPointF point = view.At(place.x(), place.y());
      binary(float(point.x()), float(point.y()));
      if (format == LayerFormat::Text)
        text += "VERTEX\r\n8\r\nSTREETS\r\n10\r\n" + QByteArray::number(point.x(), 'f') + "\r\n20\r\n" +
                QByteArray::number(point.y(), 'f') + "\r\n30\r\n0.0\r\n0\r\n";
    }
    // Ends the polyline, and counts as an entry of its own when the layer is checked after
    // reading.
    binary(0.0f, 0.0f);
    text += "SEQEND\r\n0\r\n";
  }
  return format == LayerFormat::Binary ? binary.Bytes() : text;
}

void MapRepaintWithKeys(benchmark::State& state) {
  MetroPicture map;
  map.state.ShowKeysAndRuler();
  map.state.ShowBarriers = map.state.ShowSisBars = true;
  const Table<Rgb> colors = ChainColorsByFacility(map.model, kChainPalette);
  const QImage noStreets;
  // The scene holds references to the map, the colors and the empty street image, so all of them
  // must outlive the last Refresh.
  map.picture.SetScene([&](PicturePainter& painter) {
    DrawMapDisplay(painter, {map.model, map.state, noStreets, colors});
  });
  for (auto _ : state) {
    map.picture.Refresh();
    benchmark::DoNotOptimize(map.picture.Image());
  }
}
BENCHMARK(MapRepaintWithKeys);

void MillionVerticesReadAndDrawn(benchmark::State& state, int layer, const QString& name) {
  MetroPicture map;
  const QTemporaryDir folder;
  WriteFile(folder.filePath(name), LayerFile(map.state.View, FormatOfLayerFile(layer, name)));
  StreetMap& streets = map.state.Streets;
  streets.Layers[layer].SetFiles({{folder.filePath(name)}});
  streets.LayerUseNow[layer] = true;
  streets.StreetCutoff = 2 * map.state.View.MapWidth;
  StreetImage image;
  for (auto _ : state) {
    // Without this, later steps could draw from the vertices already in the cache and leave the
    // file unread.
    streets.Layers[layer].Forget();
    // The drawing can go on after Draw returns; the loop below handles events until it is over, so
    // the measured step covers all of it.
    image.Draw(StreetDrawing(streets, map.model, map.state.View), map.picture);
    while (image.MapDrawing()) QCoreApplication::processEvents();
  }
  // 100,000 polylines of 10 vertices and one closing entry each make 1,100,000; only the last
  // step's reading is checked.
  if (streets.Layers[layer].Cache().size() != kPolylines * (kVerticesEach + 1))
    state.SkipWithError("Vertices were lost");
}
BENCHMARK_CAPTURE(MillionVerticesReadAndDrawn, streets, kStreetLayer, "streets.qzb");
BENCHMARK_CAPTURE(MillionVerticesReadAndDrawn, streets_as_text, kStreetLayer, "streets.qzk");
BENCHMARK_CAPTURE(MillionVerticesReadAndDrawn, wide_roads, 3, "roads.qzb");

}  // namespace
}  // namespace tarvo
