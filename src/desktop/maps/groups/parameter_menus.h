// The menus of the group window: a parameter printed beside the nodes, and one changed for every member.
#pragma once

#include <QMenu>

#include "desktop/maps/groups/group_editor.h"
#include "engine/maps/group_parameters.h"

namespace tarvo {

class ParameterMenus {
 public:
  // Fills the menu bar of the editor's window.
  explicit ParameterMenus(GroupEditor& editor);
  Q_DISABLE_COPY_MOVE(ParameterMenus)

  // The labels that say what is on show, and the button for the commonest change; for the window to place.
  QLabel* lblDisplayFac = Label({}, "lblDisplayFac");
  QLabel* lblDisplaySec = Label({}, "lblDisplaySec");
  QPushButton* cmdSetCurve = Button("cmdSetCurve", "Set Group Curve", [this] { SetGroupCurve(); });

  // Offers the changes for the group being edited, if it has members.
  void FollowDraft();

  void ShowNothing();
  void DrawLabels(PicturePainter& painter) const;

 private:
  void AddDisplayMenu();
  void AddChangeMenu(const QString& name, const QString& caption, ParameterOperation operation);

  // A code is a position in the side's Display menu, from 0 for "None".
  void ShowFacParam(int code);
  void ShowSecParam(int code);

  void SetGroupCurve();
  void Change(const ParameterChange& change, const QString& typed, const QString& notNumeric);

  GroupEditor& editor_;
  MapWindow& host_ = editor_.Host();
  std::vector<std::pair<QMenu*, GroupKind>> changeMenus_;
  int FacParamShown = 0;
  int SecParamShown = 0;
};

}  // namespace tarvo
