#include "desktop/maps/path/path_commands.h"

#include <memory>

#include "desktop/maps/canvas/street_setup.h"
#include "desktop/maps/path/path_window.h"

namespace tarvo {

void BindPathMap(Workspace& work, MapState& state) {
  // The window is made when it is first wanted.
  const auto show = [&work, &state, window = std::make_shared<FrmDP*>()](bool withMap) {
    if (!*window) *window = new FrmDP(work, state);
    (*window)->ShowDisplayPath(withMap);
  };

  work.Bind("mnuDisplayPath", [&work, &state, show] {
    if (!work.EnsureMktCalc()) return;
    state.ShowMap = false;
    state.ShowSisBars = true;
    state.ShowKeysAndRuler();
    show(/*withMap=*/false);
  });

  work.Bind("mnuDisplayPathwMap", [&work, &state, show] {
    if (!CheckLatLong(work.Data(), "Maps can only be used when using a latitude/logitude coordinate system.")) return;
    if (!work.EnsureMktCalc()) return;
    state.ShowKeysAndRuler();
    if (SetUpStreetMap(work, state)) show(/*withMap=*/true);
  });
}

}  // namespace tarvo
