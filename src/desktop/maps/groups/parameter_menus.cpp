/*
 * Builds the window's parameter menus from tables and carries out what they choose. A Display
 * entry stores a code for its side, facility or sector, and DrawLabels later looks that code up to
 * print values beside the nodes. An Adjust or Set entry asks for a value, changes the records of
 * the draft's members, refreshes the matching grid and then puts the changed parameter on show.
 * FollowDraft keeps the change menus in line with the group being edited.
 */
#include "desktop/maps/groups/parameter_menus.h"

#include <QMenuBar>

#include "desktop/platform/windows/prompts.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

template <class Quantity>
struct DisplayItem {
  const char* name;
  const char* caption;
  Quantity quantity;
  QString subject;  // Of the sentence that ends in "displayed".
};

// An entry's position, counted from 1, is its display code: Curve is 1, Draw 2 and the radius 3.
// The facility rows of kChangeItems repeat these numbers, so a change of order here must be made
// there too.
const Table<DisplayItem<GroupParameter>>& FacilityItems() {
  static const Table<DisplayItem<GroupParameter>> items{
      {"mnuDisPFCurve", "&Curve", GroupParameter::Curve, TermCurve + " is"},
      {"mnuDisPFDraw", "&Draw", GroupParameter::Draw, TermDraw + " is"},
      {"mnuDisPFRadius", "&Radius", GroupParameter::FacRadius, "Radius is"},
  };
  return items;
}

// The first three entries must keep their places, because the sector rows of kChangeItems refer to
// them as codes 1 to 3. Entries after those are reached only through their own menu items.
const Table<DisplayItem<SectorMeasure>>& SectorItems() {
  using enum SectorMeasure;
  static const Table<DisplayItem<SectorMeasure>> items{
      {"mnuDisPSfloat", "&Float %", PctFloat, TermFloat + " % is"},
      {"mnuDisPSpce", "&P. C. E.", PerCapita, TermPCSDots + " is"},
      {"mnuDisPSRadius", "&Radius", Radius, "Radius is"},
      {"mnuDisPSfloatD", "Float $", FloatDollarsExact, TermFloat + " $ are"},
      {"mnuDisPSpotential", "Potential $", Potential, "Potential is"},
      {"mnuDisPSavailable", "Available $", Available, "Available $ are"},
      {"mnuDisPScensus", "Census Population", CensusPop, "Census population is"},
      {"mnuDisPScurpop", "Current Population", CurrentPop, "Current population is"},
      {"mnuDisPSgrowth", "% Growth ", Growth, "Growth is"},
      {"mnuDisPSsize", "Household Size", HouseholdSize, "Household size is"},
      {"mnuDisPSincome", "Household Income", HouseholdIncome, "Household income is"},
      {"mnuDisPStract", "Tract", Tract, "Tract is"},
      {"mnuDisPSwhite", "%White", PctWhite, "% White is"},
      {"mnuDisPSblack", "% Black", PctBlack, "%Black is"},
      {"mnuDisPShispanic", "% Hispanic", PctHispanic, "% Hispanic is"},
      {"mnuDisPSasian", "% Asian", PctAsian, "% Asian is"},
      {"mnuDisPSother", "% Other", PctOther, "% Other is"},
      {"mnuDisPSmilitary", "% Military", PctMilitary, "% Military is"},
      {"mnuDisPScollege", "% College", PctCollege, "% College is"},
      {"mnuDisPSlt18", "<18", PctUnder18, "% < 18 is"},
      {"mnuDisPSgt65", ">65", PctOver65, "% > 65 is"},
  };
  return items;
}

struct MenuName {
  const char* name;
  const char* caption;
};

// One row serves both change menus, with a separate name and caption for Adjust and for Set.
struct ChangeItem {
  GroupParameter parameter;
  int displayCode;  // Shows the parameter after the change.
  MenuName adjust, set;
};

// Display codes start again at 1 for the sector rows, so a code means something only together with
// its side: 2 is Draw for facilities but P. C. E. for sectors.
constexpr ChangeItem kChangeItems[] = {
    {GroupParameter::Curve, 1, {"mnuAdjPFCurve", "&Curve"}, {"mnuSetPFcurve", "&Curve"}},
    {GroupParameter::Draw, 2, {"mnuAdjPFDraw", "&Draw"}, {"mnuSetPFdraw", "&Draw"}},
    {GroupParameter::FacRadius, 3, {"mnuAdjPFRadius", "&Radius"}, {"mnuSetPFradius", "&Radius"}},
    {GroupParameter::Float, 1, {"mnuAdjPSFloat", "&Float"}, {"mnuSetPSFloat", "&FLoat"}},
    {GroupParameter::PerCapita, 2, {"mnuAdjPSpce", "&P. C. E."}, {"mnuSetPSpce", "&P. C. E."}},
    {GroupParameter::SecRadius, 3, {"mnuAdjPSRadius", "&Radius"}, {"mnuSetPSradius", "&Radius"}},
};

// The callback is captured by value, because the menu entries run long after this function and its
// parameters are gone.
void AddDisplayItems(QMenu* menu, const QString& none, const auto& items, const std::function<void(int)>& show) {
  MenuCommand(menu, none, "&None", [show] { show(0); });
  for (const int code : items.Indexes())
    MenuCommand(menu, items[code].name, items[code].caption, [show, code] { show(code); });
}

// Code 0 has no entry and gives an empty text, which clears the label. Code 3 of the facility
// table gives "Radius is displayed".
QString OnShowText(const auto& items, int code) {
  return items.Has(code) ? items[code].subject + " displayed" : QString();
}

}  // namespace

ParameterMenus::ParameterMenus(GroupEditor& editor) : editor_(editor) {
  AddDisplayMenu();
  AddChangeMenu("mnuAdjParam", "&Adjust Group Parameter", ParameterOperation::Adjust);
  AddChangeMenu("mnuSetParam", "&Set Group Parameter", ParameterOperation::Set);
}

void ParameterMenus::AddDisplayMenu() {
  QMenu* menu = Submenu(host_.menuBar(), "mnuDisParam", "&Display Parameter");
  AddDisplayItems(Submenu(menu, "mnuDisParamFacil", "&Facility"), "mnuDisPFNone", FacilityItems(),
                  [this](int code) { ShowFacParam(code); });
  AddDisplayItems(Submenu(menu, "mnuDisParamSector", "&Sector"), "mnuDisPSNone", SectorItems(),
                  [this](int code) { ShowSecParam(code); });
}

void ParameterMenus::AddChangeMenu(const QString& name, const QString& caption, ParameterOperation operation) {
  QMenu* menu = Submenu(host_.menuBar(), name, caption);
  QMenu* facilities = Submenu(menu, name + "Facil", "&Facility");
  QMenu* sectors = Submenu(menu, name + "Sector", "&Sector");
  // Each submenu is kept with its kind, so that FollowDraft can switch it without looking it up by
  // name.
  changeMenus_.emplace_back(facilities, GroupKind::Facilities);
  changeMenus_.emplace_back(sectors, GroupKind::Sectors);
  for (const ChangeItem& item : kChangeItems) {
    const ParameterChange change{item.parameter, operation};
    const MenuName& entry = operation == ParameterOperation::Set ? item.set : item.adjust;
    // The rows of kChangeItems do not name a side; the kind that the change reports decides which
    // submenu gets the entry.
    MenuCommand(change.Kind() == GroupKind::Facilities ? facilities : sectors, entry.name, entry.caption,
                [this, change] {
                  // Cancelling the prompt yields no text, and then nothing is changed or reported.
                  if (const auto typed = AskText(change.Prompt())) Change(change, *typed, change.NotNumericText());
                });
  }
}

// A draft has a single kind, so at most one side of each change menu is offered. The curve button
// follows the facility side, as it changes facilities only.
void ParameterMenus::FollowDraft() {
  for (const auto& [menu, kind] : changeMenus_) {
    const bool offered = editor_.Draft().Holds(kind);
    menu->setEnabled(offered);
    for (QAction* item : menu->actions()) item->setEnabled(offered);
  }
  cmdSetCurve->setVisible(editor_.Draft().Holds(GroupKind::Facilities));
}

void ParameterMenus::ShowNothing() {
  ShowFacParam(0);
  ShowSecParam(0);
}

void ParameterMenus::ShowFacParam(int code) {
  // The code must be stored before the repaint, because DrawLabels reads it to choose the
  // quantity.
  FacParamShown = code;
  lblDisplayFac->setText(OnShowText(FacilityItems(), code));
  host_.Repaint();
}

void ParameterMenus::ShowSecParam(int code) {
  SecParamShown = code;
  lblDisplaySec->setText(OnShowText(SectorItems(), code));
  host_.Repaint();
}

void ParameterMenus::DrawLabels(PicturePainter& painter) const {
  const Model& model = host_.Data();
  // Code 0 has no table entry, so both lookups are guarded. The sector labels come before the
  // early return, which concerns the facility side alone.
  if (SecParamShown > 0) DrawSectorLabels(painter, model, SectorItems()[SecParamShown].quantity);
  if (FacParamShown == 0) return;
  for (const int fac : model.Facilities.Indexes()) {
    // Closed facilities get no label, though they stay among the records.
    if (model.FacClosed(fac)) continue;
    DrawVeiledLabel(painter, NodeOf(model.Facilities[fac]),
                    FacParameterText(model, fac, FacilityItems()[FacParamShown].quantity), kFacilityColor);
  }
}

void ParameterMenus::SetGroupCurve() {
  const ParameterChange change{GroupParameter::Curve, ParameterOperation::Set};
  const auto typed = AskText(change.Prompt());
  if (!typed) return;
  // Tools end only once a value has been entered, so cancelling the prompt leaves the current tool
  // on.
  host_.EndTools();
  Change(change, *typed, " The " + TermCurveLc + " value must be a number");
}

// Shared by the menu entries and the curve button, which differ in the text shown when Apply
// fails. The grid refresh and the new labels come only after Apply succeeds, and the closing
// message comes last, when both are up to date.
void ParameterMenus::Change(const ParameterChange& change, const QString& typed, const QString& notNumeric) {
  // The grid is about to be filled from the records, and must hold nothing that they lack.
  if (!host_.Work().CheckLast()) return;
  const GroupDraft& draft = editor_.Draft();
  // Refusal is asked before Apply, so a refused change has touched no record.
  if (const auto refusal = change.Refusal(host_.Data(), draft.members, typed)) return ShowMessage(*refusal);
  if (!change.Apply(host_.Data(), draft.members, typed)) return ShowMessage(notNumeric);

  // The search needs no check for a miss, because the parameters passed here come from
  // kChangeItems itself or are Curve, which has a row. FacRadius, for example, gives code 3.
  const int code = std::ranges::find(kChangeItems, change.parameter, &ChangeItem::parameter)->displayCode;
  if (change.Kind() == GroupKind::Facilities) {
    host_.Work().TablesChanged(DataTable::Facilities);
    ShowFacParam(code);
  } else {
    host_.Work().TablesChanged(DataTable::Sectors);
    ShowSecParam(code);
  }
  ShowMessage(change.DoneText(draft.CurGrp, typed));
}

}  // namespace tarvo
