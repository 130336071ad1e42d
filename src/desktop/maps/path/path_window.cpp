/*
 * Ties the path window's parts together: it routes map commands, decides which tools may run at
 * once, and paints the picture in layers. The tools change the model themselves and report back
 * through NodeEdited or BarrierExtended, which pass the news to the grids. The barrier flag that
 * BarrierExtended sets is kept until the user leaves, when ReadyToLeave uses it to bring up the
 * barrier grid. Display settings live partly in the shared map state and partly here, and are
 * reset at activation.
 */
#include "desktop/maps/path/path_window.h"

#include "desktop/grids/keyed_grid.h"
#include "desktop/maps/canvas/thematic_dialog.h"
#include "desktop/maps/path/barrier_chooser.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/save_as_question.h"
#include "engine/base/number_text.h"
#include "engine/base/paths.h"
#include "engine/maps/barrier_edits.h"

namespace tarvo {

FrmDP::FrmDP(Workspace& work, MapState& state) : MapWindow("FrmDP", work, state) {
  SetTools({&Zoom(), &addBarrier_, &addCrosspoint_, &addWeights_, &Pan(), &deleteCrosspoint_, &moveSector_,
            &changeFacility_, &changeSector_, &moveFacility_, &newFacility_, &renumber_});
  SetToolColumn({.head = {KeysAndExit()},
                 .middle = {DisplayButtons(), FacilityFrame(), SectorFrame(), EditFrame(), ViewFrame(), kStretch}});
  Events().OnActivated([this] { ResetOnActivation(); });
  // The flag speaks of barriers in the model that was open. Left set, it would send the user to
  // the barrier grid over a model in which nothing has been drawn.
  connect(&work, &Workspace::ModelReplaced, this, [this] { barriersChanged_ = false; });
}

void FrmDP::ShowDisplayPath(bool withMap) {
  ForgetVisit();
  State().ShowBarriers = true;
  if (Open(withMap)) finder_.Box(GroupKind::Facilities)->setFocus();
}

// Runs at activation and not just at opening, so undo, labels, lifestyle colours and the display
// of closed facilities do not carry over from before.
void FrmDP::ResetOnActivation() {
  State().LifestyleColorOn = false;
  moveFacility_.ForgetUndo();
  moveSector_.ForgetUndo();
  labels_.Reset();
  FollowMode();
  CheckThemeField(Data(), State());
  // Comes last because it repaints, and the picture should show the settings reset above.
  ShowClosed(false);
}

void FrmDP::FollowMode() {
  for (QWidget* control : balanceOnly_) control->setEnabled(!Data().InTactics());
  // Disabling the controls does not stop a sector move already switched on, so the tool is ended
  // as well.
  if (Data().InTactics()) moveSector_.SetOn(false);
}

void FrmDP::ForgetVisit() {
  finder_.ForgetBoth();
  info_.Clear();
}

// The caption names what the next click does.
void FrmDP::ShowClosed(bool shown) {
  showClosedFacs_ = shown;
  closedButton_->setText(shown ? "Hide Closed" : "Show Closed");
  Repaint();
}

void FrmDP::RedrawWithLabels() {
  finder_.HidePath();
  Repaint();
}

void FrmDP::Redraw() {
  finder_.HidePath();
  MapWindow::Redraw();
}

MapScene FrmDP::Scene() const {
  MapScene scene = MapWindow::Scene();
  scene.ShowClosedFacs = showClosedFacs_;
  scene.withSectorLabels = labels_.ChosenMeasure().has_value();
  return scene;
}

// The order of the calls is the order of the layers: ground and sectors first, then labels and
// barrier marks, then facilities, with the traced path and the legend on top.
void FrmDP::DrawMap(PicturePainter& painter) const {
  const MapScene scene = Scene();
  DrawMapGround(painter, scene);
  DrawSectors(painter, scene);
  labels_.DrawSectorIcons(painter, scene);
  labels_.DrawSecInfo(painter, scene);
  if (State().ShowBarriers)  // They are edited here, so no node may hide their marks.
    for (const Barrier& barrier : Data().Barriers) DrawBarrierMarks(painter, barrier);
  labels_.DrawFacInfo(painter, scene);
  // A renumbering takes the place of the usual facilities, because its colours tell which ones
  // still wait for a number.
  if (renumber_.IsOn())
    renumber_.DrawRenumFacs(painter);
  else
    DrawFacilities(painter, scene);
  finder_.DrawPath(painter);
  DrawSectorLegend(painter, scene);
}

void FrmDP::ResetModes() { EndToolsBut({&moveFacility_, &renumber_, &newFacility_, &addWeights_}); }

// The view can be changed in the middle of a renumbering, or between two changes of values.
void FrmDP::ToggleViewTool(MapTool& tool) {
  const bool on = !tool.IsOn();
  // Switching a view tool off ends no other tool. Switching it on ends those not listed, among
  // them the moves and the barrier drawing.
  if (on) EndToolsBut({&renumber_, &changeFacility_, &changeSector_, &addWeights_});
  tool.SetOn(on);
}

void FrmDP::Perform(MapCommand command) {
  switch (command) {
    case MapCommand::Zoom: return ToggleViewTool(Zoom());
    case MapCommand::MoveMap: return ToggleViewTool(Pan());
    case MapCommand::ZoomOut:
      // The facility choice is dropped only if ChangeView reports success, so a refused zoom
      // leaves the box filled.
      if (ChangeView(ZoomOut(State().View))) finder_.Forget(GroupKind::Facilities);
      return;
    case MapCommand::FullView:
    case MapCommand::Redraw:
    case MapCommand::Grid:
    case MapCommand::FacKeys:
    case MapCommand::SecKeys:
    // The commands above first end the tools that ResetModes does not spare, then join the rest in
    // the base class.
    case MapCommand::Print: ResetModes(); [[fallthrough]];
    default: return MapWindow::Perform(command);
  }
}

// The rows take the new values where they stand, and keep their calculated columns.
void FrmDP::NodeEdited(GroupKind kind) {
  Work().Grids().Rows(kind).RefreshLayout();
  Work().TablesChanged({});
}

void FrmDP::BarrierExtended() {
  barriersChanged_ = true;
  State().ShowBarriers = true;
  Work().TablesChanged(DataTable::Barriers);
  Repaint();
}

void FrmDP::DeleteChosenBarrier() {
  ResetModes();
  // ResetModes spares this tool, yet the barrier it is waiting to weight may be the one about to
  // be deleted.
  addWeights_.SetOn(false);
  if (!MayEdit()) return;
  // Asked after MayEdit has stored the grids, so that the index returned belongs to the records as
  // they stand when DeleteBarrier uses it.
  if (const std::optional<int> bar = AskBarrier(Data(), BarrierUse::Deletion)) {
    DeleteBarrier(Data(), *bar);
    Work().TablesChanged(DataTable::Barriers);
  }
}

void FrmDP::SaveMap() {
  const auto path = GetSaveAsFileName({.filter = "BMP Files (*.bmp)|*.bmp", .folder = FolderOf(Work().ModelStem())});
  if (path) Guarded(" Error from sub FrmDP.cmd_Click - Error # ", [&] { Picture1().SaveBitmap(*path); });
}

bool FrmDP::ReadyToLeave() {
  if (renumber_.IsOn() &&
      !AskYesNo("Do you want to exit your renumber work without finishing or saving it?", "Exit Renumber?"))
    return false;
  ForgetVisit();
  // Reading the flag also clears it, so the reminders come once for a round of barrier edits and
  // not at each later exit.
  if (std::exchange(barriersChanged_, false)) ReturnToBarriers();
  return true;
}

void FrmDP::ReturnToBarriers() {
  for (const Barrier& barrier : Data().Barriers)
    if (IsUnfinished(barrier))
      ShowMessage("Do not forget to add the weights and side point to barrier " + KeyText(barrier.Key));
  // What was drawn must pass the grid's checks before the next command uses it.
  DataGrid& grid = *Work().Grids().GridOf(Page::Barriers);
  grid.MarkChanged();
  grid.Reveal();
}

}  // namespace tarvo
