// The map on which facility and sector groups are built and changed.
#pragma once

#include "desktop/maps/groups/membership_tools.h"
#include "desktop/maps/groups/parameter_menus.h"

namespace tarvo {

// Owns the editor, and the menus and tools that hold references to it, so they all work on one
// draft.
class FrmDG : public MapWindow {
 public:
  FrmDG(Workspace& work, MapState& state);

  void DisplayGroups(bool withModMap);

 private:
  QGroupBox* GroupChoice();
  QGroupBox* GroupFunctions();

  void StartAfresh();
  void Choose(GroupKind kind, int group);
  void ShowDraft();

  void Perform(MapCommand command) override;
  void DrawMap(PicturePainter& painter) const override;
  bool ReadyToLeave() override;

  // Must stay declared before the menus and tools, which bind to it as they are built. Its
  // callback uses the control pointers below, so it must not run before GroupChoice has set them.
  GroupEditor editor_{*this, [this] { ShowDraft(); }};
  ParameterMenus parameters_{editor_};
  RectangleTool rectangle_{editor_};
  ClickTool add_{editor_, &GroupDraft::AddNearest, "adding"};
  ClickTool remove_{editor_, &GroupDraft::RemoveNearest, "deleting"};

  QRadioButton* optFacil = nullptr;
  QRadioButton* optSector = nullptr;
  QComboBox* CmbGrp = nullptr;
};

}  // namespace tarvo
