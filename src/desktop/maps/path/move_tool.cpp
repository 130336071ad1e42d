/*
 * Drags one facility or sector to a new place. A press marks the nearest node, movement changes
 * only the place remembered for the drag, and the release writes to the model and keeps the old
 * place for a single undo. Nodes are held as marks and looked up again before use, so one that is
 * no longer found is left alone. Release and undo both write through Put, which also refreshes the
 * window.
 */
#include "desktop/maps/path/move_tool.h"

#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"
#include "engine/maps/node_edits.h"

namespace tarvo {
namespace {

template <class Node>
RecordMark MarkNearest(const Table<Node>& nodes, QPointF point, Tie tie) {
  const std::optional<int> nearest = NearestNode(nodes, point, tie);
  return nearest ? RecordMark(nodes, *nearest) : RecordMark();
}

}  // namespace

bool MoveTool::Confirm() {
  return AskYesNo(QString("Are you sure you want to move %1Undo will only undo the last move.")
                      .arg(MovesFacilities() ? "facilities?   " : "sectors?  "),
                  "Click '" + ToolButton()->text() + "' again to exit move mode and redraw");
}

void MoveTool::Dismissed() { PathWindow().RedrawWithLabels(); }

void MoveTool::Begin(QPointF point) {
  // When no node is found the mark stays empty, Find gives nothing and no drag starts.
  const RecordMark node = MovesFacilities() ? MarkNearest(Data().Facilities, point, Tie::HighestRecord)
                                            : MarkNearest(Data().Sectors, point, Tie::LowestRecord);
  // The drag starts from the node's own place, not the pointer's, so the overlay does not jump at
  // the press.
  if (const std::optional<int> index = Find(node)) dragged_ = {node, PlaceOf(*index)};
}

void MoveTool::Move(QPointF point) {
  if (dragged_) dragged_->place = point;
}

void MoveTool::Release(QPointF point) {
  // The drag is emptied before Put redraws; otherwise DrawOverlay would still draw the dragged
  // node.
  const std::optional<NodeAt> dragged = std::exchange(dragged_, std::nullopt);
  if (const std::optional<int> node = dragged ? Find(dragged->node) : std::nullopt) {
    // The old place must be read before Put overwrites it.
    undo_ = {dragged->node, PlaceOf(*node)};
    Put(*node, point);
  }
}

void MoveTool::Undo() {
  if (!PathWindow().MayEdit()) return;
  // Taking the undo also empties it, so a second press finds no node and gets the message.
  const NodeAt before = std::exchange(undo_, {});
  if (const std::optional<int> node = Find(before.node))
    Put(*node, before.place);
  else
    ShowMessage(QString("There is no %1 move to undo").arg(MovesFacilities() ? "facility" : "sector"));
}

void MoveTool::DrawOverlay(PicturePainter& painter) const {
  const std::optional<int> node = dragged_ ? Find(dragged_->node) : std::nullopt;
  if (!node) return;
  const MapState& state = Host().State();
  if (MovesFacilities()) {
    DrawFacilitySymbol(painter, dragged_->place, kBlack);
    if (state.ShowFacKeys) DrawFacilityKey(painter, dragged_->place, KeyText(Data().Facilities[*node].Key), kBlack);
  } else {
    DrawSectorNode(painter, dragged_->place, kBlack);
    if (state.ShowSecKeys) DrawSectorKey(painter, dragged_->place, KeyText(Data().Sectors[*node].Key), kBlack);
  }
}

std::optional<int> MoveTool::Find(const RecordMark& node) const {
  return MovesFacilities() ? node.In(Data().Facilities) : node.In(Data().Sectors);
}

QPointF MoveTool::PlaceOf(int node) const {
  return MovesFacilities() ? NodeOf(Data().Facilities[node]) : NodeOf(Data().Sectors[node]);
}

void MoveTool::Put(int node, QPointF place) {
  if (MovesFacilities())
    MoveFacility(Data(), node, place);
  else
    MoveSector(Data(), node, place);
  PathWindow().NodeEdited(kind_);
  PathWindow().Info().Clear();
  PathWindow().RedrawWithLabels();
}

}  // namespace tarvo
