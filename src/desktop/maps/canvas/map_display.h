// Paints a whole map from the model and the shared state.
#pragma once

#include <QImage>

#include "desktop/maps/canvas/map_state.h"
#include "desktop/maps/canvas/map_symbols.h"

namespace tarvo {

struct MapScene {
  const Model& model;
  const MapState& state;
  const QImage& streets;        // Transparent between the lines; null without a street map.
  const Table<Rgb>& facColors;  // A facility beyond its end is black.
  bool ShowClosedFacs = false;
  bool withSectorLabels = false;  // The keys then give way to the values under the nodes.

  Rgb ChainColor(int fac) const { return facColors.Has(fac) ? facColors[fac] : kBlack; }
};

// The four steps below, from back to front.
void DrawMapDisplay(PicturePainter& painter, const MapScene& scene);

// The ruler or the distance grid, the streets, the barriers and the sister bars.
void DrawMapGround(PicturePainter& painter, const MapScene& scene);

// The nodes in the colouring that is on, with their keys.
void DrawSectors(PicturePainter& painter, const MapScene& scene);

struct NodeColors {
  Rgb fill = kSectorColor;
  Rgb ink = kSectorColor;  // Of the outline and the key.
};

// For a window with a colouring of its own. A sector for which it gives nothing is left off the map.
using SectorColoring = std::function<std::optional<NodeColors>(int sec)>;
void DrawSectors(PicturePainter& painter, const MapScene& scene, const SectorColoring& coloring);
NodeColors ThematicColors(const MapState& state, int sec);

// The open facilities in their chains' colours, or black over thematic colours; then any closed ones in grey.
void DrawFacilities(PicturePainter& painter, const MapScene& scene);

// The thematic or the lifestyle legend, when its colouring is on.
void DrawSectorLegend(PicturePainter& painter, const MapScene& scene);

}  // namespace tarvo
