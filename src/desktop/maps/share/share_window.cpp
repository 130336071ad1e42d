/*
 * Shows the trades of one chosen facility or one chosen sector, as labels on the map and as a
 * summary beside it. Choices, measure and cutoff all end in ShowChoices, which renews the summary
 * and repaints. The coloring in use is not stored here: it is read from two flags in the shared
 * MapState, and the option buttons are set to follow them.
 */
#include "desktop/maps/share/share_window.h"

#include "desktop/maps/canvas/thematic_dialog.h"
#include "desktop/maps/share/profile_dialog.h"
#include "desktop/platform/windows/prompts.h"

namespace tarvo {

FrmDMS::FrmDMS(Workspace& work, MapState& state) : ResultsWindow("FrmDMS", work, state) {
  state.ThematicOn = false;
  SetControls({Choices(), Colorings()});
}

QGroupBox* FrmDMS::Choices() {
  QRadioButton* share = Option("optShare", "Market share %", [this] { SetMeasure(ShareMeasure::Share); });
  QRadioButton* volume = Option("optVolume", "Trade area volume", [this] { SetMeasure(ShareMeasure::Volume); });
  // Keeps the first check from running SetMeasure while the window is still being built; measure_
  // starts as Share anyway.
  const QSignalBlocker quiet(share);
  share->setChecked(true);
  return Group(
      "Market Share or Trade Area Volume",
      Fields(
          {{"Facility", facility_}, {"or sector", sector_}, {"Show", Across({share, volume, kStretch})}, CutoffRow()}));
}

QGroupBox* FrmDMS::Colorings() {
  std::vector<FormItem> row;
  for (const char* caption : {"Regular", "Thematic", "Lifestyle"}) {
    // The number of options made so far serves as the enum value: 0 is Regular, 1 Thematic, 2
    // Lifestyle. The captions must therefore stand in the order of the enum.
    const auto coloring = Coloring(row.size());
    QRadioButton* option = optSC[coloring] = Option(Element("optSC", int(coloring)), caption);
    // A click on the option that is chosen already opens its dialog again.
    connect(option, &QRadioButton::clicked, this,
            [this, coloring] { Guarded(ClickContext("optSC"), [&] { ChooseColoring(coloring); }); });
    row.push_back(option);
  }
  row.insert(row.end(), {kStretch, Button("cmdLSOn", "LS On", [this] { ChooseColoring(Coloring::Lifestyle); })});
  return Group("Sector Color", Across(row));
}

void FrmDMS::SetMeasure(ShareMeasure measure) {
  measure_ = measure;
  ShowChoices();
}

void FrmDMS::ChooseColoring(Coloring coloring) {
  MapState& state = State();
  // Both flags are cleared first, so a dialog that sets neither leaves the regular coloring.
  state.ThematicOn = state.LSProfileOn = false;
  if (coloring == Coloring::Thematic) AskTheme(Data(), state);
  if (coloring == Coloring::Lifestyle) {
    const auto limits = AskProfileLimits(profileTexts_);
    state.LSProfileOn = limits.has_value();
    // Without an answer the former limits are kept, though the profile is now off.
    profileLimits_ = limits.value_or(profileLimits_);
  }
  // The button follows the outcome, not the click: if Lifestyle is clicked and no limits come
  // back, LSProfileOn is false and Regular is checked. setChecked does not emit clicked, so no
  // dialog opens again.
  optSC[ColoringInUse()]->setChecked(true);
  ShowChoices();
}

FrmDMS::Coloring FrmDMS::ColoringInUse() const {
  // Thematic wins if both flags are on.
  return State().ThematicOn ? Coloring::Thematic : State().LSProfileOn ? Coloring::Lifestyle : Coloring::Regular;
}

void FrmDMS::Entered() {
  optSC[ColoringInUse()]->setChecked(true);  // Another map window may have changed it.
  ResultsWindow::Entered();
}

QString FrmDMS::Summary() const {
  const Model& model = Data();
  // Choosing in one list clears the other, so the order of the two tests seldom matters; with
  // stale results both are empty and the last line answers.
  if (const auto fac = Shown(facility_)) {
    if (model.FacClosed(*fac)) return "This facility is closed.";
    const Trades trades = TradesOfFacility(model, *fac, Cutoff());
    return QString("Sectors at or above the cutoff: %1\nTheir part of the trade area volume: %2")
        .arg(QString::number(trades.size()), PartOfFacilityText(model, *fac, trades));
  }
  if (const auto sec = Shown(sector_)) {
    const Trades trades = TradesInSector(model, *sec, Cutoff());
    return QString("Facilities at or above the cutoff: %1\nTheir part of the sector's volume: %2")
        .arg(QString::number(trades.size()), PartOfSectorText(model, *sec, trades));
  }
  return NothingShownText("Choose a facility or a sector.");
}

void FrmDMS::DrawMap(PicturePainter& painter) const {
  const Model& model = Data();
  const MapScene scene = Scene();
  const auto fac = Shown(facility_), sec = Shown(sector_);
  // Later calls paint over earlier ones: labels must follow the sectors and facilities, and
  // legends come last.
  DrawMapGround(painter, scene);
  DrawSectors(painter, scene, [&](int node) { return ColorsOf(node, fac); });
  DrawFacilities(painter, scene);
  if (fac) {
    DrawChosen(painter, model.Facilities[*fac], kValueColor);
    for (const Trade& trade : TradesOfFacility(model, *fac, Cutoff()))
      DrawVeiledLabel(painter, NodeOf(model.Sectors[trade.sec]), trade.Text(measure_), kValueColor);
  } else if (sec) {
    DrawChosen(painter, model.Sectors[*sec], kValueColor);
    for (const Trade& trade : TradesInSector(model, *sec, Cutoff()))
      DrawVeiledLabel(painter, NodeOf(model.Facilities[trade.fac]), trade.Text(measure_), kValueColor);
  }
  if (ColoringInUse() == Coloring::Thematic) DrawSectorLegend(painter, scene);
  // The same condition as in ColorsOf: a profile belongs to a facility, so without one the sectors
  // have their default colors and need no legend.
  if (ColoringInUse() == Coloring::Lifestyle && fac) DrawProfileLegend(painter);
}

NodeColors FrmDMS::ColorsOf(int sec, std::optional<int> fac) const {
  if (ColoringInUse() == Coloring::Thematic) return ThematicColors(State(), sec);
  if (ColoringInUse() == Coloring::Lifestyle && fac) return {ProfileColor(Data(), *fac, sec, profileLimits_), kBlack};
  return {};
}

void FrmDMS::DrawProfileLegend(PicturePainter& painter) const {
  std::vector<LegendRow> rows;
  // The index is read before the row is added, so the first text gets color 0. Texts 30, 20 and 10
  // would give ">= 30", ">= 20", ">= 10" and finally "< 10", which reads rightly only if the
  // lowest limit is last.
  for (const QString& limit : profileTexts_) rows.push_back({"  >= " + limit, kProfileColors[rows.size()]});
  rows.push_back({"  < " + profileTexts_.back(), kSectorColor});
  DrawLegend(painter, "Lifestyle weight", rows);
}

}  // namespace tarvo
