/*
 * Shows which sectors have overrides for one facility, with a colour for each kind. The base
 * window's map is drawn first, then the chosen facility and the override texts over it. The kind's
 * index links the colours, the texts and the swatches, so all three must keep the same order. The
 * summary also lists the facilities that have overrides, whether or not one is chosen.
 */
#include "desktop/maps/share/override_window.h"

#include "desktop/maps/canvas/dialog_parts.h"
#include "engine/base/number_text.h"
#include "engine/maps/share_views.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

// Curve, image and radius.
constexpr std::array<Rgb, kOverrideKinds> kOverrideColors{kValueColor, kFacilityColor, 0xC000C0};
constexpr Rgb kChosenColor = 0xFF8000;

void DrawOverrides(PicturePainter& painter, QPointF node, const SectorOverrides& overrides) {
  int line = 0;
  for (int kind = 0; kind < kOverrideKinds; ++kind) {
    if (overrides.texts[kind].isEmpty()) continue;
    if (line == 0) DrawSectorNode(painter, node, kOverrideColors[kind]);
    DrawVeiledLabel(painter, node, overrides.texts[kind], kOverrideColors[kind], line++);
  }
}

QLayout* ColorTable() {
  std::vector<FormItem> row;
  // The words must follow the order of kOverrideColors, since the counter picks the colour for
  // each.
  for (int kind = 0; const QString& word : {TermCurve, TermImage, QString("Radius")}) {
    row.insert(row.end(), {Swatch(Element("shpColor", kind), kOverrideColors[kind]), Label(word), kStretch});
    ++kind;
  }
  return Across(row);
}

}  // namespace

FrmDO::FrmDO(Workspace& work, MapState& state) : ValueWindow("FrmDO", work, state) {
  SetControls({Group("Overrides", Fields({{"Facility", facility_}, {"Colors", ColorTable()}}))});
}

void FrmDO::ShowDisplayOverrides() {
  if (!Open()) return;
  Entered();
  // Entry 0 is the blank one, so 1 selects the first facility. Setting the index in code does not
  // send the combo box's activated signal, hence the explicit ShowChoices.
  facility_->SetRecord(1);
  ShowChoices();
}

QString FrmDO::Summary() const {
  QStringList keys;
  for (const int fac : FacilitiesWithOverrides(Data())) keys << KeyText(Data().Facilities[fac].Key);
  const auto fac = facility_->Record();
  return (fac ? "Sectors with overrides for this facility: " + ShortText(OverridesOf(Data(), *fac).size())
              : QString("Choose a facility.")) +
         "\nFacilities with overrides: " + keys.join(", ");
}

MapScene FrmDO::Scene() const {
  const MapScene usual = MapWindow::Scene();
  // Takes over the usual model, state and streets, but puts an empty table where chain colours
  // would go.
  return {usual.model, usual.state, usual.streets, noChainColors_};
}

void FrmDO::DrawMap(PicturePainter& painter) const {
  // The base drawing comes first, so that the facility's mark and the overrides lie on top of it.
  MapWindow::DrawMap(painter);
  const auto fac = facility_->Record();
  if (!fac) return;
  DrawChosen(painter, Data().Facilities[*fac], kChosenColor);
  for (const SectorOverrides& overrides : OverridesOf(Data(), *fac))
    DrawOverrides(painter, NodeOf(Data().Sectors[overrides.sec]), overrides);
}

}  // namespace tarvo
