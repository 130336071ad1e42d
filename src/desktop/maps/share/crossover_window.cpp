/*
 * Compares two chosen facilities over the sectors where both reach the cutoff. Summary and DrawMap
 * each work out the crossover afresh from the current choices and cutoff, so no result is stored
 * that could go stale. The text gives the shared sectors' part of each facility's volume, and the
 * map labels those sectors with both shares.
 */
#include "desktop/maps/share/crossover_window.h"

#include "engine/base/number_text.h"
#include "engine/maps/share_views.h"

namespace tarvo {
namespace {

constexpr Rgb kFirstColor = kValueColor;
constexpr Rgb kSecondColor = kFacilityColor;
constexpr NodeColors kOtherSector{0xD2D2D2, 0x969696};

}  // namespace

FrmDCO::FrmDCO(Workspace& work, MapState& state) : ResultsWindow("FrmDCO", work, state) {
  SetControls({Group("Crossover", Fields({{"First facility", first_}, {"Second facility", second_}, CutoffRow()}))});
}

QString FrmDCO::Summary() const {
  const auto first = Shown(first_), second = Shown(second_);
  if (!first || !second) return NothingShownText("Choose two facilities.");
  const Crossover crossover = CrossoverOf(Data(), *first, *second, Cutoff());
  // Takes the facility and its own side of the crossover together, so both lines are built alike
  // but with separate figures.
  const auto part = [this](int fac, const Trades& trades) -> QString {
    return "\nTheir part of the volume of " + KeyText(Data().Facilities[fac].Key) + ": " +
           PartOfFacilityText(Data(), fac, trades);
  };
  return "Sectors in which both reach the cutoff: " + ShortText(crossover.first.size()) +
         part(*first, crossover.first) + part(*second, crossover.second);
}

void FrmDCO::DrawMap(PicturePainter& painter) const {
  const Model& model = Data();
  const MapScene scene = Scene();
  const auto first = Shown(first_), second = Shown(second_);
  const bool paired = first && second;
  // Stays empty until both facilities are chosen, so the code below needs no separate case for a
  // missing one.
  const Crossover crossover = paired ? CrossoverOf(model, *first, *second, Cutoff()) : Crossover();

  DrawMapGround(painter, scene);
  DrawSectors(painter, scene, [&](int sec) {
    // The binary search needs crossover.first in ascending order of sector. Searching one side is
    // enough, as its length is also the count of shared sectors in the summary. Without a pair no
    // sector is greyed.
    return paired && !std::ranges::binary_search(crossover.first, sec, {}, &Trade::sec) ? kOtherSector : NodeColors();
  });
  DrawFacilities(painter, scene);

  std::vector<LegendRow> legend;
  const auto drawSide = [&](std::optional<int> fac, const Trades& trades, Rgb color, int line) {
    // A single chosen facility still gets its mark, but no labels, because its list of trades is
    // empty then.
    if (!fac) return;
    for (const Trade& trade : trades)
      DrawVeiledLabel(painter, NodeOf(model.Sectors[trade.sec]), trade.Text(ShareMeasure::Share), color, line);
    const Facility& facility = model.Facilities[*fac];
    DrawChosen(painter, facility, color);
    legend.push_back({" " + KeyText(facility.Key) + "  " + facility.Name.trimmed(), color, color});
  };
  drawSide(first, crossover.first, kFirstColor, 0);
  drawSide(second, crossover.second, kSecondColor, 1);
  if (paired) DrawLegend(painter, "Market share %", legend);
}

}  // namespace tarvo
