// The symbols of a map, and where texts stand beside them. All are sized by the picture's line of text.
#pragma once

#include <vector>

#include "desktop/platform/picture_painter.h"
#include "engine/maps/map_colors.h"
#include "engine/maps/nodes.h"

namespace tarvo {

// In pixels: the radius of a sector's node, and half the side of a facility's square.
double NodeSize(const PicturePainter& painter);

void DrawSectorNode(PicturePainter& painter, QPointF node, Rgb fill, Rgb outline);
inline void DrawSectorNode(PicturePainter& painter, QPointF node, Rgb color) {
  DrawSectorNode(painter, node, color, color);
}
void DrawFacilitySymbol(PicturePainter& painter, QPointF node, Rgb fill);

// On a faded ground: stores stand where sectors crowd, and what is said of them must still be legible.
void DrawVeiledText(PicturePainter& painter, QPointF corner, const QString& text, Rgb color);

// A key, or a text in its place, to the right of the symbol.
void DrawSectorKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color);
void DrawFacilityKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color);

// A value under a symbol of either kind.
void DrawNodeLabel(PicturePainter& painter, QPointF node, const QString& text, Rgb color);

// The same, veiled, and so best drawn beneath the facilities' symbols. Further lines, from 1, hang under the first.
void DrawVeiledLabel(PicturePainter& painter, QPointF node, const QString& text, Rgb color, int line = 0);

// The measure under every sector, shown or not: green, or red for a decline.
void DrawSectorLabels(PicturePainter& painter, const Model& model, SectorMeasure measure);

// With its key, its side point and weights, and its crosspoints.
void DrawBarrier(PicturePainter& painter, const Barrier& barrier, Rgb color = kBarrierColor);

// With its key and the strengths of its two facilities.
void DrawSisterBar(PicturePainter& painter, const SisterPair& pair);

struct LegendRow {
  QString text;
  Rgb fill = kBlack;
  Rgb outline = kBlack;
};

// In the upper left corner.
void DrawLegend(PicturePainter& painter, const QString& title, const std::vector<LegendRow>& rows);

}  // namespace tarvo
