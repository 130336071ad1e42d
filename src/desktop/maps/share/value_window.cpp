/*
 * Runs the cycle that the value maps share: a choice or an entry leads to ShowChoices, which asks
 * the derived class for its summary and then repaints.
 */
#include "desktop/maps/share/value_window.h"

namespace tarvo {
namespace {

void DrawFrame(PicturePainter& painter, QPointF node, Rgb color) {
  // In pixels from the node: a node size of 10 gives a reach of 18 and a frame 36 wide.
  const double reach = 1.8 * NodeSize(painter);
  painter.Box(painter.Moved(node, -reach, -reach), painter.Moved(node, reach, reach), {color, 2});
}

}  // namespace

void DrawChosen(PicturePainter& painter, const Facility& facility, Rgb color) {
  DrawFrame(painter, NodeOf(facility), color);
  DrawFacilitySymbol(painter, NodeOf(facility), color);
  DrawFacilityKey(painter, NodeOf(facility), KeyText(facility.Key), color);
}

void DrawChosen(PicturePainter& painter, const Sector& sector, Rgb color) {
  DrawFrame(painter, NodeOf(sector), color);
  DrawSectorNode(painter, NodeOf(sector), color);
  DrawFacilityKey(painter, NodeOf(sector), KeyText(sector.Key), color);
}

ValueWindow::ValueWindow(const QString& name, Workspace& work, MapState& state) : MapWindow(name, work, state) {
  FollowSisBarsInCaption();
  // A virtual call, so overrides such as ResultsWindow::Entered run first and pass on to this
  // class.
  Events().OnEntered([this] { Entered(); });
}

RecordChoice* ValueWindow::NewChoice(const QString& name, GroupKind kind, const std::function<void()>& onChosen) {
  return choices_.emplace_back(new RecordChoice(name, Work(), kind, [this, onChosen] {
    // Runs before ShowChoices, so that a list it clears is already empty when the summary is made.
    if (onChosen) onChosen();
    ShowChoices();
  }));
}

void ValueWindow::SetControls(std::vector<FormItem> controls) {
  controls.insert(controls.end(), {summary_, kStretch});
  SetToolColumn({.middle = controls, .foot = {MapFunctions()}});
}

void ValueWindow::Entered() {
  for (RecordChoice* choice : choices_) choice->ListRecords();
  ShowChoices();
}

void ValueWindow::ShowChoices() {
  // Summary is pure virtual here, so this must not be reached from this class's constructor.
  summary_->setText(Summary());
  Repaint();
}

}  // namespace tarvo
