/*
 * Puts the group editor, its mouse tools and its parameter menus together in one map window.
 * Controls and map commands act on the editor, and the editor calls ShowDraft back to set the
 * controls and repaint. Choosing another group, leaving, or running a command that redraws the
 * stored group first offers to save, because MarkGrp replaces the draft without asking.
 */
#include "desktop/maps/groups/group_window.h"

#include "desktop/maps/groups/group_builders.h"
#include "engine/base/number_text.h"

namespace tarvo {
namespace {

constexpr int kLivePanSectors = 50;
constexpr int kVisibleGroupNumbers = 20;
constexpr Pen kMemberPen{0xFF0000, 2};

QLabel* Note() {
  return WrappedLabel(
      "Note :  You must choose a group type (facility or sector) and a group number before creating or changing a "
      "group.",
      "lblNote");
}

// Facility members get an outlined box and sector members a ring, both filled with white.
void DrawMemberMarks(PicturePainter& painter, const Model& model, const GroupDraft& draft) {
  const Table<QPointF> nodes = NodesOf(model, draft.kind);
  const double size = NodeSize(painter);
  for (const int member : draft.members) {
    if (!nodes.Has(member)) continue;  // A repaint may come before the news that records were deleted.
    const QPointF node = nodes[member];
    if (draft.kind == GroupKind::Facilities) {
      painter.Box(painter.Moved(node, -size, -size), painter.Moved(node, size, size), kMemberPen, kWhite);
    } else {
      painter.Circle(node, size + 1, kMemberPen.color, kMemberPen.color);
      // The smaller disc covers the middle of the first and leaves a ring as wide as the pen: at
      // size 4 the radii are 5 and 3, so 2 units stay visible.
      painter.Circle(node, size + 1 - kMemberPen.width, kWhite, kWhite);
    }
  }
}

}  // namespace

FrmDG::FrmDG(Workspace& work, MapState& state) : MapWindow("FrmDG", work, state, kGroupChainPalette) {
  SetTools({&Zoom(), &rectangle_, &Pan(), &remove_, &add_});
  Pan().FollowLiveBelow(kLivePanSectors);
  FollowSisBarsInCaption();
  SetToolColumn(
      {.middle = {GroupChoice(), parameters_.lblDisplayFac, parameters_.lblDisplaySec, kStretch, GroupFunctions()},
       .foot = {MapFunctions()}});
  CommandButton(MapCommand::Zoom)->setText("Zoom In");
  // A visit to the main window must not cost the clicks that are not saved yet.
  Events().OnEntered([this] {
    if (editor_.Draft().changed)
      ShowDraft();
    else
      StartAfresh();
  });
  work.AddQuitCheck([this] { return ReadyToLeave(); });
}

QGroupBox* FrmDG::GroupChoice() {
  optFacil = Option("optFacil", "Facility", [this] { Choose(GroupKind::Facilities, 0); });
  optSector = Option("optSector", "Sector", [this] { Choose(GroupKind::Sectors, 0); });
  // The blank entry takes index 0, which stands for no group, so that a list index is also the
  // group number. ShowDraft depends on this when it passes CurGrp as the index.
  QStringList numbers{" "};
  for (const int group : GroupSlots::Indexes()) numbers << ShortText(group);
  CmbGrp = Choice("CmbGrp", numbers, [this](int group) { Choose(editor_.Draft().kind, group); });
  CmbGrp->setMaxVisibleItems(kVisibleGroupNumbers);
  return Group("Facility or Sector?",
               Stack({Across({optFacil, optSector, kStretch, Label("Group Number", "LblGrp"), CmbGrp}), Note()}));
}

QGroupBox* FrmDG::GroupFunctions() {
  return Group(
      "Group Functions",
      new ControlGrid(
          2, {Button("cmdRing", "Create Ring Group(s)", [this] { CreateRingGrps(editor_); }),
              rectangle_.ShowOn(Button("cmdRect", "Create Group Rectangle", [this] { rectangle_.Toggle(); })),
              Button("cmdExtFacGrp", "Create Extended Fac Grp", [this] { CreateExtendedGroup(editor_); }),
              Button("cmdSectorParam", "Create Sector Group by Param", [this] { CreateGroupByParameter(editor_); }),
              add_.ShowOn(Button("cmdAddItem", "Add to Group", [this] { add_.Toggle(); })),
              remove_.ShowOn(Button("cmdDelItem", "Del from Grp", [this] { remove_.Toggle(); })),
              Button("cmdSave", "Save group changes", [this] { editor_.Save(); }), parameters_.cmdSetCurve}));
}

void FrmDG::DisplayGroups(bool withModMap) {
  if (!Open(withModMap)) return;
  // The window keeps its draft between openings, so changes from an earlier visit are settled here
  // before StartAfresh replaces them.
  editor_.OfferToSave();
  StartAfresh();
}

void FrmDG::StartAfresh() {
  State().ShowSisBars = State().ShowBarriers = true;
  parameters_.ShowNothing();
  editor_.MarkGrp(GroupKind::Facilities, 0);
}

// The offer must come first, while the draft still names the old kind and number. Switching from
// facility group 5 to Sectors asks about group 5, then marks sectors with group 0.
void FrmDG::Choose(GroupKind kind, int group) {
  editor_.OfferToSave();
  editor_.MarkGrp(kind, group);
}

void FrmDG::ShowDraft() {
  const GroupDraft& draft = editor_.Draft();
  QRadioButton* option = draft.kind == GroupKind::Facilities ? optFacil : optSector;
  // Setting the controls from the draft is not a user's choice. Without the blockers their signals
  // could reach Choose, which marks the group again and leads back here.
  const QSignalBlocker quietOption(option), quietList(CmbGrp);
  option->setChecked(true);
  CmbGrp->setCurrentIndex(draft.CurGrp);
  parameters_.FollowDraft();
  Repaint();
}

// Whatever draws the whole map afresh shows the group as it is stored, and most such commands offer to save it first.
// Those that do not ask leave unsaved clicks alone.
void FrmDG::Perform(MapCommand command) {
  const auto among = [command](std::initializer_list<MapCommand> some) {
    return std::ranges::count(some, command) > 0;
  };
  // Zoom asks only when the command is about to switch it on. The answer is worked out before the
  // command runs, since running it can change whether Zoom is on.
  const bool asks =
      among({MapCommand::FullView, MapCommand::MoveMap, MapCommand::Grid, MapCommand::SisBars, MapCommand::ModMap}) ||
      (command == MapCommand::Zoom && !Zoom().IsOn());
  if (asks) editor_.OfferToSave();
  if (among({MapCommand::Grid, MapCommand::ModMap})) EndTools();
  // Adding and deleting by click carry on through a full view or a print, while other tools end.
  if (among({MapCommand::FullView, MapCommand::Print})) EndToolsBut({&add_, &remove_});

  MapWindow::Perform(command);
  const bool redraws = asks || among({MapCommand::Redraw, MapCommand::ZoomOut});
  // Redraw and ZoomOut did not ask, so a draft with unsaved clicks is left as it is, and one
  // without changes is read again from its slot.
  if (redraws && !editor_.Draft().changed) editor_.Revert();
  if (command == MapCommand::ModMap) StartAfresh();
}

// Later calls paint over earlier ones. The member marks must follow the sectors and facilities, or
// the plain nodes would cover their white fill.
void FrmDG::DrawMap(PicturePainter& painter) const {
  const MapScene scene = Scene();
  DrawMapGround(painter, scene);
  DrawSectors(painter, scene);
  parameters_.DrawLabels(painter);
  DrawFacilities(painter, scene);
  DrawMemberMarks(painter, Data(), editor_.Draft());
  DrawSectorLegend(painter, scene);
}

bool FrmDG::ReadyToLeave() {
  editor_.OfferToSave();
  // The answer to the save question never stops the program from closing, as No only drops the
  // changes.
  return true;
}

}  // namespace tarvo
