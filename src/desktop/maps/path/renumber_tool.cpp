/*
 * Collects facilities in the order they are clicked and, once all have a number, offers to write
 * the numbers into the model. Clicks build up order_, which the drawing reads for its colours and
 * numbers; the model stays as it was until Save. Saving stores the facility grid, renumbers the
 * records, reports the changed tables and then leaves the window.
 */
#include "desktop/maps/path/renumber_tool.h"

#include "desktop/grids/facility_grid.h"
#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/model/renumbering.h"

namespace tarvo {
namespace {

constexpr Rgb kUnnumberedColor = 0xFF0000;

}  // namespace

void RenumberTool::DrawRenumFacs(PicturePainter& painter) const {
  const Table<Facility>& facilities = Data().Facilities;
  const Table<int> numbers = order_.NewFacNumbers(Data());
  // A number of 0 means not clicked yet. The numbers are drawn in a pass of their own, so that
  // symbols go on top of the texts of neighbouring facilities.
  for (const int fac : facilities.Indexes())
    if (numbers[fac] > 0) DrawFacilityKey(painter, NodeOf(facilities[fac]), QString::number(numbers[fac]), kBlack);
  for (const int fac : facilities.Indexes())
    DrawFacilitySymbol(painter, NodeOf(facilities[fac]), numbers[fac] > 0 ? kBlack : kUnnumberedColor);
}

bool RenumberTool::Confirm() {
  ShowMessage(
      "All facilities will be colored red.  Click on each facility in the order you want them numbered.  Each "
      "numbered facility will turn black");
  return true;
}

void RenumberTool::Switched() {
  // Switching throws the numbers away, so Save must take its records from order_ before it
  // switches the tool off.
  order_ = {};
  Host().Repaint();
}

void RenumberTool::Begin(QPointF point) {
  const bool added = order_.Click(Data(), point);
  Host().Repaint();
  // Completeness is tested before the repeated click. With three facilities the third click
  // completes the order; if the save is then refused, a fourth adds nothing but still leads to the
  // question again.
  if (order_.IsComplete(Data()))
    Conclude();
  else if (!added)
    ShowMessage("This facility has already been renumbered.");
}

void RenumberTool::Conclude() {
  // Two answers end the loop: yes to saving, or no followed by yes to deleting. A no to both asks
  // again, with the numbers kept.
  do {
    const bool save = AskYesNo("You have renumbered all the facilities.  Do you want to save them?");
    ShowMessage("After renumbering Tarvo will exit display path.  All distances and volumes must be recalculated");
    if (save) return Save();
  } while (!AskYesNo("Are you sure? Clicking on yes will delete all the new facility numbers"));
  SetOn(false);
}

void RenumberTool::Save() {
  Workspace& work = Host().Work();
  // A refusal keeps the numbers: once the grid has been put right, the next click offers to save them again.
  if (!work.Grids().Store(Page::Facilities)) return;
  Renumber(Data(), GroupKind::Facilities, order_.Records(Data()));
  work.Grids().Facilities().ForgetOrder();
  work.TablesChanged(DataTable::Facilities | DataTable::Overrides | DataTable::SisterPairs | DataTable::Surveys);
  // Off before Exit, because ReadyToLeave asks about unfinished work while this tool is on.
  SetOn(false);
  Host().Exit();
}

}  // namespace tarvo
