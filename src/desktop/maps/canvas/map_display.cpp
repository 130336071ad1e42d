/*
 * Draws the model on a map picture in layers, each over the one before: scale lines, streets,
 * barriers and sister bars, then sectors, facilities and the legend. Everything is read from the
 * MapScene and drawn through the PicturePainter, with nothing kept between calls. For sectors, a
 * colouring function first decides which are shown and how; their keys are then fitted around the
 * symbols, and the nodes are drawn last. The legend follows the same order of precedence as the
 * default colouring, so the two must be changed together.
 */
#include "desktop/maps/canvas/map_display.h"

#include "engine/base/number_text.h"
#include "engine/model/lifestyle.h"

namespace tarvo {
namespace {

constexpr Rgb kClosedColor = 0x969696;
constexpr Pen kScalePen{kBlack, 1, Qt::DotLine};
constexpr double kNarrowestStripPixels = 2;
// Stands in for a sector's label when room is reserved, so every label takes the same space
// whatever its real text.
const QString kTypicalLabel = QStringLiteral("8888");

// A sector that passed the colouring, kept so that its key and its node are drawn from the same
// decision.
struct ShownSector {
  QPointF node;
  MapKey key;
  NodeColors colors;
};

// A line across the view and one down it, both that fraction of the way from the top-left corner.
void DrawScaleLines(PicturePainter& painter, const MapView& view, double fraction) {
  painter.Line(view.At(0, fraction), view.At(1, fraction), kScalePen);
  painter.Line(view.At(fraction, 0), view.At(fraction, 1), kScalePen);
}

void DrawScale(PicturePainter& painter, const MapScene& scene) {
  const MapView& view = scene.state.View;
  if (scene.state.ShowRuler) {
    // Dividing by one more than the number of lines keeps them off the edges: three lines would
    // stand at 1/4, 2/4 and 3/4.
    for (const int line : OneTo(kRulerLines)) DrawScaleLines(painter, view, line / (kRulerLines + 1.0));
    return;
  }
  const int strips = GridStrips(view, scene.model.ModelHdr);
  // At 2 pixels a strip, 500 strips need a picture 1000 pixels wide; on one of 800 no grid is
  // drawn.
  if (strips * kNarrowestStripPixels > painter.Scale().pixels.width()) return;  // It would be a black square.
  for (const int line : OneTo(strips)) DrawScaleLines(painter, view, double(line) / strips);
}

// Nothing for a sector that is left off the map.
std::optional<NodeColors> SectorColors(const MapScene& scene, int sec) {
  // The first mode that is on decides: selected sectors, then the theme, then lifestyle. In the
  // first, an unselected sector is left out altogether; in the others each sector is shown.
  const MapState& state = scene.state;
  if (state.ShowSelSectors) return state.IsSelected(sec) ? std::optional(NodeColors()) : std::nullopt;
  if (state.ThematicOn) return ThematicColors(state, sec);
  if (state.LifestyleColorOn) {
    const SegmentScheme scheme(scene.model.ModelHdr);
    // A sector whose lifestyle matches no segment falls through to the default colours rather than
    // vanishing.
    if (const auto segment = scheme.Find(scene.model.Sectors[sec].Lifestyle)) {
      const Rgb color = LifestyleColors[scheme.RowOf(*segment)];
      return NodeColors{color, color};
    }
  }
  return NodeColors();
}

// Closed comes first, so a closed facility stays grey under a theme too. Open ones turn black
// there, which leaves colour to the sectors.
Rgb FacilityColor(const MapScene& scene, int fac) {
  if (scene.model.FacClosed(fac)) return kClosedColor;
  return scene.state.ThematicOn ? kBlack : scene.ChainColor(fac);
}

// Keys go first, so that none hides a neighbouring store.
void DrawFacilityGroup(PicturePainter& painter, const MapScene& scene, bool closed, bool withKeys) {
  const Table<Facility>& facilities = scene.model.Facilities;
  // A lazy view, not a copy: the filter runs afresh in each of the two loops below.
  auto group = facilities.Indexes() | std::views::filter([&](int fac) { return facilities[fac].Closed == closed; });
  if (withKeys)
    for (const int fac : group)
      DrawFacilityKey(painter, NodeOf(facilities[fac]), KeyText(facilities[fac].Key), FacilityColor(scene, fac));
  for (const int fac : group) DrawFacilitySymbol(painter, NodeOf(facilities[fac]), FacilityColor(scene, fac));
}

// What a sector's key has to give way to.
TextRoom RoomForSectorKeys(const PicturePainter& painter, const MapScene& scene,
                           const std::vector<ShownSector>& shown) {
  // Starts from the whole picture and takes away what is drawn elsewhere. Closed facilities count
  // only when they are shown.
  TextRoom room(painter.Scale().pixels);
  for (const Facility& facility : scene.model.Facilities) {
    if (facility.Closed && !scene.ShowClosedFacs) continue;
    room.Take(SymbolBox(painter, NodeOf(facility)));
    if (scene.state.ShowFacKeys) room.Take(FacilityKeyBox(painter, NodeOf(facility), KeyText(facility.Key)));
  }
  for (const ShownSector& sector : shown) {
    room.Take(SymbolBox(painter, sector.node));
    if (scene.withSectorLabels) room.Take(LabelBox(painter, sector.node, kTypicalLabel));
  }
  return room;
}

void DrawSectorKeys(PicturePainter& painter, const MapScene& scene, const std::vector<ShownSector>& shown) {
  std::vector<MapText> keys;
  for (const ShownSector& sector : shown)
    keys.push_back({SectorKeyCorner(painter, sector.node), KeyText(sector.key), sector.colors.ink});
  // Room is taken for all sectors before any key is placed, so that a key also gives way to the
  // nodes drawn after it.
  TextRoom room = RoomForSectorKeys(painter, scene, shown);
  DrawCrowd(painter, keys, room);
}

void DrawThematicLegend(PicturePainter& painter, const Model& model, const ThemeChoice& theme) {
  const Table<SectorField> fields = ThemeFields(model);
  // The chosen field may not be among this model's theme fields; then there is no legend.
  if (!fields.Has(theme.field)) return;
  std::vector<LegendRow> rows;
  // The size is read before the row is added, so row n takes colour n. Thresholds 30, 20, 10 give
  // "> 30", "> 20" and "> 10", and the last row below adds "<= 10". The list must not be empty, as
  // back() is used there.
  for (const QString& threshold : theme.thresholds) rows.push_back({"   > " + threshold, kThemeColors[rows.size()]});
  rows.push_back({"  <= " + theme.thresholds.back(), kThemeColors.back()});
  DrawLegend(painter, fields[theme.field].caption.trimmed(), rows);
}

void DrawLifestyleLegend(PicturePainter& painter, const SegmentScheme& scheme) {
  std::vector<LegendRow> rows;
  // The row indexes LifestyleColors just as in SectorColors, which keeps legend and map in step.
  // Its caption is the first character of the code of the row's first segment.
  for (const int row : OneTo(scheme.Rows()))
    rows.push_back(
        {"   - " + scheme.LifestyleCode(scheme.Segment(row, 1)).left(1), LifestyleColors[row], LifestyleColors[row]});
  DrawLegend(painter, "Lifestyle", rows);
}

}  // namespace

void DrawMapDisplay(PicturePainter& painter, const MapScene& scene) {
  DrawMapGround(painter, scene);
  DrawSectors(painter, scene);
  DrawFacilities(painter, scene);
  DrawSectorLegend(painter, scene);
}

void DrawMapGround(PicturePainter& painter, const MapScene& scene) {
  // The scale goes first, so that the streets lie over its lines.
  DrawScale(painter, scene);
  painter.Backdrop(scene.streets);
  if (scene.state.ShowBarriers)
    for (const Barrier& barrier : scene.model.Barriers) DrawBarrier(painter, barrier);
  if (scene.state.ShowSisBars)
    for (const SisterPair& pair : scene.model.SisterPairs) DrawSisterBar(painter, pair);
}

NodeColors ThematicColors(const MapState& state, int sec) {
  // A sector without an entry gets -1, which like any class outside 0 to kThemeClasses - 1 ends in
  // the default colours.
  const int themeClass = state.SecThemeClass.Has(sec) ? state.SecThemeClass[sec] : -1;
  return themeClass >= 0 && themeClass < kThemeClasses ? NodeColors{kThemeColors[themeClass], kBlack} : NodeColors();
}

void DrawSectors(PicturePainter& painter, const MapScene& scene) {
  DrawSectors(painter, scene, [&](int sec) { return SectorColors(scene, sec); });
}

void DrawSectors(PicturePainter& painter, const MapScene& scene, const SectorColoring& coloring) {
  const Table<Sector>& sectors = scene.model.Sectors;
  std::vector<ShownSector> shown;
  // The colouring is asked once per sector. One that gets no colours loses its node and its key,
  // and takes no room from the others.
  for (const int sec : sectors.Indexes())
    if (const auto colors = coloring(sec)) shown.push_back({NodeOf(sectors[sec]), sectors[sec].Key, *colors});
  if (scene.state.ShowSecKeys) DrawSectorKeys(painter, scene, shown);
  for (const ShownSector& sector : shown) DrawSectorNode(painter, sector.node, sector.colors.fill, sector.colors.ink);
}

void DrawFacilities(PicturePainter& painter, const MapScene& scene) {
  DrawFacilityGroup(painter, scene, /*closed=*/false, scene.state.ShowFacKeys);
  // Closed facilities are drawn over the open ones, and with their keys even when ShowFacKeys is
  // off.
  if (scene.ShowClosedFacs) DrawFacilityGroup(painter, scene, /*closed=*/true, /*withKeys=*/true);
}

void DrawSectorLegend(PicturePainter& painter, const MapScene& scene) {
  const MapState& state = scene.state;
  if (state.ShowSelSectors) return;
  if (state.ThematicOn) {
    // With the theme's legend switched off nothing is drawn, even if lifestyle colours are on,
    // because the theme still colours the sectors.
    if (state.ThematicLegendOn) DrawThematicLegend(painter, scene.model, state.Theme);
  } else if (state.LifestyleColorOn) {
    DrawLifestyleLegend(painter, SegmentScheme(scene.model.ModelHdr));
  }
}

}  // namespace tarvo
