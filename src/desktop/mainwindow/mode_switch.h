// The colours of the two modes, and the one-way switch from Balance to Tactics.
#pragma once

#include <QColor>

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

struct ModeLook {
  QString caption;
  QColor button;
  QColor tabText;
};

ModeLook LookOf(Mode mode);

// Leaves an unsaved Tactics model, with the user at its market date.
void SwitchMode(Workspace& work);

}  // namespace tarvo
