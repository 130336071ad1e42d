// The path window: traces the way from a sector to a facility, labels and colours the nodes, and edits the model
// on the map. Every edit goes into the records at once, and the main window's grids follow.
#pragma once

#include "desktop/maps/canvas/map_window.h"
#include "desktop/maps/path/add_barrier_tool.h"
#include "desktop/maps/path/change_tool.h"
#include "desktop/maps/path/delete_crosspoint_tool.h"
#include "desktop/maps/path/info_line.h"
#include "desktop/maps/path/move_tool.h"
#include "desktop/maps/path/new_facility_tool.h"
#include "desktop/maps/path/node_labels.h"
#include "desktop/maps/path/path_finder.h"
#include "desktop/maps/path/renumber_tool.h"
#include "desktop/maps/path/sector_display.h"
#include "desktop/maps/path/weight_tool.h"

namespace tarvo {

class FrmDP : public MapWindow {
 public:
  FrmDP(Workspace& work, MapState& state);

  void ShowDisplayPath(bool withMap);

  const InfoLine& Info() const { return info_; }

  // Both drop the traced path. Only the second draws the streets afresh.
  void RedrawWithLabels();
  void Redraw() override;

  // Ends the tools but for Move Fac, Re num, New Facil and Add bar wt.
  void ResetModes();

  // Ends the tools but for Add bar wt, which waits for its click whatever else is switched on.
  void MakeWayForEditTool() { EndToolsBut({&addWeights_}); }

  // False, after the grid's message, while a grid holds edits that cannot be stored: reloading would lose them.
  bool MayEdit() { return Work().Grids().StorePending(); }

  // After values of a facility or a sector have changed.
  void NodeEdited(GroupKind kind);

  // After a barrier has been drawn, or has got a crosspoint or weights.
  void BarrierExtended();

 private:
  // In path_column.cpp.
  QLayout* KeysAndExit();
  QLayout* DisplayButtons();
  QGroupBox* FacilityFrame();
  QGroupBox* SectorFrame();
  QGroupBox* EditFrame();
  QGroupBox* ViewFrame();

  void Perform(MapCommand command) override;
  void DrawMap(PicturePainter& painter) const override;
  MapScene Scene() const override;
  bool ReadyToLeave() override;

  void ResetOnActivation();
  void FollowMode();
  void ForgetVisit();
  void ShowClosed(bool shown);
  void ToggleViewTool(MapTool& tool);
  void DeleteChosenBarrier();
  void SaveMap();
  void ReturnToBarriers();

  InfoLine info_;
  PathFinder finder_{*this};
  NodeLabels labels_{*this};
  SectorDisplay sectors_{*this};

  MoveTool moveFacility_{*this, GroupKind::Facilities}, moveSector_{*this, GroupKind::Sectors};
  ChangeTool changeFacility_{*this, GroupKind::Facilities}, changeSector_{*this, GroupKind::Sectors};
  NewFacilityTool newFacility_{*this};
  RenumberTool renumber_{*this};
  AddCrosspointTool addCrosspoint_{*this};
  AddBarrierTool addBarrier_{*this, addCrosspoint_};
  DeleteCrosspointTool deleteCrosspoint_{*this};
  WeightTool addWeights_{*this};

  QPushButton* closedButton_ = nullptr;
  std::vector<QWidget*> balanceOnly_;
  bool showClosedFacs_ = false;
  bool barriersChanged_ = false;
};

}  // namespace tarvo
