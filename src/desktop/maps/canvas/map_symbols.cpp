/*
 * Draws nodes, keys, labels, barriers and the legend, with sizes that follow from the height of a
 * line of text. Places are worked out as pixel offsets from a point in map units, so that symbols
 * keep their size at every zoom. The box functions use the same corners as the drawing functions,
 * and a change to a corner therefore moves both the text and the room it claims. Later strokes
 * cover earlier ones, so the order of the calls matters throughout.
 */
#include "desktop/maps/canvas/map_symbols.h"

#include "engine/maps/map_text.h"

namespace tarvo {
namespace {

constexpr double kNodeSizeInLines = 0.4;
constexpr int kBarrierWidth = 2;
constexpr Rgb kSidePointColor = 0xC8C8C8;
constexpr Rgb kSisterBarColor = 0x0000DC;
constexpr double kCrowdedOpacity = 0.35;
constexpr int kLightestInk = 150;  // As a grey level.

// The palest colours serve for a symbol, but not for small print on white.
Rgb Ink(Rgb color) {
  // A grey level of 200 gives a factor of 100 * 200 / 150 = 133, which divides the brightness by
  // 1.33 and brings the grey to about 150. The mask drops the alpha byte that QColor::rgb() sets.
  const int grey = qGray(color);
  return grey <= kLightestInk ? color : QColor(color).darker(100 * grey / kLightestInk).rgb() & kWhite;
}

QPointF FacilityKeyCorner(const PicturePainter& painter, QPointF node) {
  return painter.Moved(node, 2.2 * NodeSize(painter), -NodeSize(painter));
}

QPointF LabelCorner(const PicturePainter& painter, QPointF node, int line = 0) {
  const double height = painter.TextHeight();
  // At a text height of 15 the first line starts 7.5 pixels below the node's centre, just clear of
  // a symbol that reaches down 6. The next starts 13 lower, as lines are set 2 pixels closer than
  // their height.
  return painter.Moved(node, 0, height / 2 + line * (height - 2));
}

// Digits leave the top and the bottom of their line empty.
QRectF TextBox(const PicturePainter& painter, QPointF corner, const QString& text) {
  return QRectF(painter.Scale().ToPixel(corner), QSizeF(painter.TextWidth(text), painter.TextHeight()))
      .adjusted(0, 2, 1, -2);
}

QLineF LineOf(const Barrier& barrier) { return {barrier.Lon1, barrier.Lat1, barrier.Lon2, barrier.Lat2}; }

std::optional<QPointF> SidePointOf(const Barrier& barrier) {
  // A zero in either coordinate means no side point; the barrier is then drawn without side lines
  // and weights.
  if (barrier.SideLon == 0 || barrier.SideLat == 0) return std::nullopt;
  return QPointF(barrier.SideLon, barrier.SideLat);
}

void DrawCross(PicturePainter& painter, QPointF centre, const Pen& pen) {
  const double size = NodeSize(painter);
  for (const double slant : {size, -size})
    painter.Line(painter.Moved(centre, -size, -slant), painter.Moved(centre, size, slant), pen);
}

QString StrengthText(MapKey facility, float strength) {
  // Facility keys count hundredths: 1250 is written as 12.5.
  return MapNumberText(facility / 100.0, u"0.##") + " - " + MapNumberText(strength, u"0.##");
}

}  // namespace

double NodeSize(const PicturePainter& painter) { return kNodeSizeInLines * painter.TextHeight(); }

void DrawSectorNode(PicturePainter& painter, QPointF node, Rgb fill, Rgb outline) {
  if (outline == fill) painter.Circle(node, NodeSize(painter) + 1, kWhite, kWhite);  // Or neighbours would merge.
  painter.Circle(node, NodeSize(painter), outline, fill);
}

void DrawFacilitySymbol(PicturePainter& painter, QPointF node, Rgb fill) {
  const double size = NodeSize(painter);
  painter.Box(painter.Moved(node, -size, -size), painter.Moved(node, size, size), {kBlack}, fill);
}

QPointF SectorKeyCorner(const PicturePainter& painter, QPointF node) {
  // Clears the symbol and its white ring to the right, and centres the line of text on the node's
  // height.
  return painter.Moved(node, 1.1 * NodeSize(painter) + 1, -painter.TextHeight() / 2);
}

QRectF SymbolBox(const PicturePainter& painter, QPointF node) {
  // An empty rectangle at the node's centre, grown by the node size on all four sides.
  return QRectF(painter.Scale().ToPixel(node), QSizeF(0, 0)) + (QMarginsF() + NodeSize(painter));
}

QRectF FacilityKeyBox(const PicturePainter& painter, QPointF node, const QString& text) {
  return TextBox(painter, FacilityKeyCorner(painter, node), text);
}

QRectF LabelBox(const PicturePainter& painter, QPointF node, const QString& text) {
  return TextBox(painter, LabelCorner(painter, node), text);
}

void DrawCrowd(PicturePainter& painter, const std::vector<MapText>& texts, TextRoom& room) {
  // Faint texts are painted at once and the legible ones held back, so that these and their halos
  // lie on top. The pointers stay valid because `texts` is not changed here. Earlier texts win the
  // room, so the order of the list decides which stay legible.
  std::vector<const MapText*> legible;
  for (const MapText& text : texts) {
    if (room.Claim(TextBox(painter, text.corner, text.text)))
      legible.push_back(&text);
    else
      painter.Text(text.corner, text.text, Ink(text.color), kCrowdedOpacity);
  }
  for (const MapText* text : legible) DrawVeiledText(painter, text->corner, text->text, text->color);
}

void DrawSectorKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color) {
  DrawVeiledText(painter, SectorKeyCorner(painter, node), text, color);
}

void DrawVeiledText(PicturePainter& painter, QPointF corner, const QString& text, Rgb color) {
  // The halo comes first, or it would cover the letters.
  painter.Halo(corner, text);
  painter.Text(corner, text, Ink(color));
}

void DrawFacilityKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color) {
  DrawVeiledText(painter, FacilityKeyCorner(painter, node), text, color);
}

void DrawVeiledLabel(PicturePainter& painter, QPointF node, const QString& text, Rgb color, int line) {
  DrawVeiledText(painter, LabelCorner(painter, node, line), text, color);
}

void DrawSectorLabels(PicturePainter& painter, const Model& model, SectorMeasure measure) {
  // Open facilities take their room before any text claims one, so a value that would touch a
  // store loses its claim.
  TextRoom room(painter.Scale().pixels);
  for (const Facility& facility : model.Facilities)
    if (!facility.Closed) room.Take(SymbolBox(painter, NodeOf(facility)));
  std::vector<MapText> texts;
  for (const Sector& sector : model.Sectors)
    texts.push_back({LabelCorner(painter, NodeOf(sector)), MeasureText(measure, sector, model.ModelHdr),
                     IsDecline(measure, sector, model.ModelHdr) ? kDeclineColor : kSectorColor});
  DrawCrowd(painter, texts, room);
}

void DrawBarrier(PicturePainter& painter, const Barrier& barrier, Rgb color) {
  const QLineF line = LineOf(barrier);
  if (const std::optional<QPointF> side = SidePointOf(barrier))
    for (const QPointF end : {line.p1(), line.p2()}) painter.Line(end, *side, {kSidePointColor, kBarrierWidth});
  // After the side lines, so that the barrier's own colour lies on top where they meet at its
  // ends.
  painter.Line(line.p1(), line.p2(), {color, kBarrierWidth});
  DrawBarrierMarks(painter, barrier, color);
}

void DrawBarrierMarks(PicturePainter& painter, const Barrier& barrier, Rgb color) {
  if (const std::optional<QPointF> side = SidePointOf(barrier))
    DrawVeiledText(painter, *side, ShortText(barrier.Weight1) + " - " + ShortText(barrier.Weight2), kSidePointColor);
  // Crosspoints are numbered from 1, and the cap keeps the index within kMaxCrosspoints even if
  // NumXpts is larger.
  for (const int point : OneTo(std::min<int>(barrier.NumXpts, kMaxCrosspoints)))
    DrawCross(painter, {barrier.XptLon[point], barrier.XptLat[point]}, {color, kBarrierWidth});
  DrawVeiledText(painter, LineOf(barrier).center(), KeyText(barrier.Key), kBlack);
}

void DrawSisterBar(PicturePainter& painter, const SisterPair& pair) {
  const QLineF line = LineOf(pair.SisterBarrier);
  painter.Line(line.p1(), line.p2(), {kSisterBarColor, 1, Qt::DotLine});
  // The three texts start at the middle of the bar, and each stands one line below the last.
  QPointF place = line.center();
  for (const QString& text :
       {KeyText(pair.Key), StrengthText(pair.Fac1, pair.Strength1), StrengthText(pair.Fac2, pair.Strength2)}) {
    painter.Text(place, text, kSisterBarColor);
    place = painter.Moved(place, 0, painter.TextHeight());
  }
}

void DrawLegend(PicturePainter& painter, const QString& title, const std::vector<LegendRow>& rows) {
  // At a text height of 15 the margin is 6 and the pitch 17. The title's veil ends at 23, and two
  // rows end at 3 * 17 + 2 * 6 = 63, with their middles at 31.5 and 48.5.
  const double margin = NodeSize(painter);
  const double pitch = painter.TextHeight() + 2;
  const double indent = 3 * margin;
  // From pixels to map units, so that the legend stays in its corner whatever the view.
  const auto at = [&](double right, double down) { return painter.Scale().ToUser({right, down}); };

  double width = 0;
  for (const LegendRow& row : rows) width = std::max(width, indent + painter.TextWidth(row.text));
  painter.Veil(at(0, 0), at(std::max(width, painter.TextWidth(title)) + 2 * margin, margin + pitch));
  // Only as wide as the rows need, so that a long title does not hide more of the map beneath it.
  painter.Veil(at(0, margin + pitch), at(width + 2 * margin, double(rows.size() + 1) * pitch + 2 * margin));

  painter.Text(at(margin, margin), title, kBlack);
  double middle = margin + pitch / 2;
  for (const LegendRow& row : rows) {
    middle += pitch;
    DrawSectorNode(painter, at(2 * margin, middle), row.fill, row.outline);
    DrawSectorKey(painter, at(2 * margin, middle), row.text, kBlack);
  }
}

}  // namespace tarvo
