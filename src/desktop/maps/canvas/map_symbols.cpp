#include "desktop/maps/canvas/map_symbols.h"

#include "engine/maps/map_text.h"

namespace tarvo {
namespace {

constexpr double kNodeSizeInLines = 0.4;
constexpr int kBarrierWidth = 2;
constexpr Rgb kSidePointColor = 0xC8C8C8;
constexpr Rgb kSisterBarColor = 0x0000DC;

QLineF LineOf(const Barrier& barrier) { return {barrier.Lon1, barrier.Lat1, barrier.Lon2, barrier.Lat2}; }

void DrawSidePoint(PicturePainter& painter, const Barrier& barrier) {
  const QPointF side(barrier.SideLon, barrier.SideLat);
  for (const QPointF end : {LineOf(barrier).p1(), LineOf(barrier).p2()})
    painter.Line(end, side, {kSidePointColor, kBarrierWidth});
  painter.Text(side, ShortText(barrier.Weight1) + " - " + ShortText(barrier.Weight2), kSidePointColor);
}

void DrawCross(PicturePainter& painter, QPointF centre, const Pen& pen) {
  const double size = NodeSize(painter);
  for (const double slant : {size, -size})
    painter.Line(painter.Moved(centre, -size, -slant), painter.Moved(centre, size, slant), pen);
}

QString StrengthText(MapKey facility, float strength) {
  return MapNumberText(facility / 100.0, u"0.##") + " - " + MapNumberText(strength, u"0.##");
}

}  // namespace

double NodeSize(const PicturePainter& painter) { return kNodeSizeInLines * painter.TextHeight(); }

void DrawSectorNode(PicturePainter& painter, QPointF node, Rgb fill, Rgb outline) {
  painter.Circle(node, NodeSize(painter), outline, fill);
}

void DrawFacilitySymbol(PicturePainter& painter, QPointF node, Rgb fill) {
  const double size = NodeSize(painter);
  painter.Box(painter.Moved(node, -size, -size), painter.Moved(node, size, size), {kBlack}, fill);
}

void DrawSectorKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color) {
  painter.Text(painter.Moved(node, 1.1 * NodeSize(painter) + 1, -painter.TextHeight() / 2), text, color);
}

void DrawVeiledText(PicturePainter& painter, QPointF corner, const QString& text, Rgb color) {
  if (text.isEmpty()) return;
  painter.Veil(painter.Moved(corner, -1, 1),
               painter.Moved(corner, painter.TextWidth(text) + 1, painter.TextHeight() - 1));
  painter.Text(corner, text, color);
}

void DrawFacilityKey(PicturePainter& painter, QPointF node, const QString& text, Rgb color) {
  DrawVeiledText(painter, painter.Moved(node, 2.2 * NodeSize(painter), -NodeSize(painter)), text, color);
}

void DrawVeiledLabel(PicturePainter& painter, QPointF node, const QString& text, Rgb color, int line) {
  const double height = painter.TextHeight();
  DrawVeiledText(painter, painter.Moved(node, 0, height / 2 + line * (height - 2)), text, color);
}

void DrawNodeLabel(PicturePainter& painter, QPointF node, const QString& text, Rgb color) {
  painter.Text(painter.Moved(node, 0, painter.TextHeight() / 2), text, color);
}

void DrawSectorLabels(PicturePainter& painter, const Model& model, SectorMeasure measure) {
  for (const Sector& sector : model.Sectors)
    DrawNodeLabel(painter, NodeOf(sector), MeasureText(measure, sector, model.ModelHdr),
                  IsDecline(measure, sector, model.ModelHdr) ? kDeclineColor : kSectorColor);
}

void DrawBarrier(PicturePainter& painter, const Barrier& barrier, Rgb color) {
  const Pen pen{color, kBarrierWidth};
  const QLineF line = LineOf(barrier);
  if (barrier.SideLon != 0 && barrier.SideLat != 0) DrawSidePoint(painter, barrier);
  painter.Line(line.p1(), line.p2(), pen);
  for (const int point : OneTo(std::min<int>(barrier.NumXpts, kMaxCrosspoints)))
    DrawCross(painter, {barrier.XptLon[point], barrier.XptLat[point]}, pen);
  painter.Text(line.center(), KeyText(barrier.Key), kBlack);
}

void DrawSisterBar(PicturePainter& painter, const SisterPair& pair) {
  const QLineF line = LineOf(pair.SisterBarrier);
  painter.Line(line.p1(), line.p2(), {kSisterBarColor, 1, Qt::DotLine});
  QPointF place = line.center();
  for (const QString& text :
       {KeyText(pair.Key), StrengthText(pair.Fac1, pair.Strength1), StrengthText(pair.Fac2, pair.Strength2)}) {
    painter.Text(place, text, kSisterBarColor);
    place = painter.Moved(place, 0, painter.TextHeight());
  }
}

void DrawLegend(PicturePainter& painter, const QString& title, const std::vector<LegendRow>& rows) {
  const double margin = NodeSize(painter);
  const double pitch = painter.TextHeight() + 2;
  const double indent = 3 * margin;
  const auto at = [&](double right, double down) { return painter.Scale().ToUser({right, down}); };

  double width = 0;
  for (const LegendRow& row : rows) width = std::max(width, indent + painter.TextWidth(row.text));
  painter.Veil(at(0, 0), at(std::max(width, painter.TextWidth(title)) + 2 * margin, margin + pitch));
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
