/*
 * Binds the two menu entries to one shared path window. Both handlers hold the workspace and the
 * map state by reference, so these must outlive the bindings.
 */
#include "desktop/maps/path/path_commands.h"

#include "desktop/maps/canvas/street_setup.h"
#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/lazy_window.h"

namespace tarvo {

void BindPathMap(Workspace& work, MapState& state) {
  const auto window = Lazy<FrmDP>(work, state);

  work.Bind("mnuDisplayPath", [&work, &state, window] {
    if (!work.EnsureMktCalc()) return;
    state.ShowMap = false;
    state.ShowSisBars = true;
    state.ShowKeysAndRuler();
    window->ShowDisplayPath(/*withMap=*/false);
  });

  work.Bind("mnuDisplayPathwMap", [&work, &state, window] {
    // The coordinate check comes first, so that a refusal does not have to wait for the market
    // calculation.
    if (!CheckLatLong(work.Data(), "Maps can only be used when using a latitude/logitude coordinate system.")) return;
    if (!work.EnsureMktCalc()) return;
    state.ShowKeysAndRuler();
    if (SetUpStreetMap(work, state)) window->ShowDisplayPath(/*withMap=*/true);
  });
}

}  // namespace tarvo
