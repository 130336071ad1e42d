// The symbols of a map, and where texts stand beside them. All are sized by the picture's line of text.
#pragma once

#include <vector>

#include "desktop/maps/canvas/text_room.h"
#include "desktop/platform/pictures/picture_painter.h"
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

// With a white edge: stores stand where sectors crowd, and what is said of them must still be legible.
void DrawVeiledText(PicturePainter& painter, QPointF corner, const QString& text, Rgb color);

struct MapText {
  QPointF corner;
  QString text;
  Rgb color = kBlack;
};

// Each text in turn claims its place in `room`. One that finds it taken is faint, so that the others can be read.
void DrawCrowd(PicturePainter& painter, const std::vector<MapText>& texts, TextRoom& room);

// The pixels that a node's symbol, its key or the value under it would cover.
QRectF SymbolBox(const PicturePainter& painter, QPointF node);
QRectF FacilityKeyBox(const PicturePainter& painter, QPointF node, const QString& text);
QRectF LabelBox(const PicturePainter& painter, QPointF node, const QString& text);

// A key, or a text in its place, to the right of the symbol.
QPointF SectorKeyCorner(const PicturePainter& painter, QPointF node);
void DrawSectorKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color);
void DrawFacilityKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color);

// A value under a symbol of either kind, best drawn beneath the facilities' symbols. Further lines, from 1, hang
// under the first.
void DrawVeiledLabel(PicturePainter& painter, QPointF node, const QString& text, Rgb color, int line = 0);

// The measure under every sector, shown or not: green, or red for a decline. A value that would run into
// another, or into a store, is faint.
void DrawSectorLabels(PicturePainter& painter, const Model& model, SectorMeasure measure);

// With its key, its side point and weights, and its crosspoints.
void DrawBarrier(PicturePainter& painter, const Barrier& barrier, Rgb color = kBarrierColor);

// All but its lines.
void DrawBarrierMarks(PicturePainter& painter, const Barrier& barrier, Rgb color = kBarrierColor);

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
