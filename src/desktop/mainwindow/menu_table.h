// The main window's menu bar, as data.
#pragma once

#include <span>

namespace tarvo {

// When an item is shown or enabled.
enum class When {
  Always,
  Loaded,      // A model was opened or created, or has a facility or sector.
  Ready,       // A model was opened or created, or has both facilities and sectors.
  Exportable,  // The model has a file, or both facilities and sectors.
  HasFile,     // The model may be saved under the name it has.
  HasSurveys,
  Balance,
  LoadedBalance,
  Tactics,
};

struct MenuItem {
  int depth;         // 0 in the bar itself. An item followed by a deeper one is a submenu.
  const char* name;  // Null for a separator.
  const char* caption;
  const char* shortcut = "";
  When shown = When::Always;
  When enabled = When::Always;
};

std::span<const MenuItem> MenuTable();

}  // namespace tarvo
