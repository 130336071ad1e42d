/*
 * Ties two menu commands to the one group window handle that both handlers capture. Each command
 * runs its checks before it changes the shared map state, so a refused check leaves the view as it
 * was.
 */
#include "desktop/maps/groups/group_commands.h"

#include "desktop/maps/canvas/street_setup.h"
#include "desktop/maps/groups/group_window.h"
#include "desktop/platform/windows/lazy_window.h"
#include "desktop/platform/windows/prompts.h"

namespace tarvo {

void BindGroupMaps(Workspace& work, MapState& state) {
  const auto window = Lazy<FrmDG>(work, state);
  const auto showEverything = [&state] {
    state.ShowKeysAndRuler();
    state.ShowSisBars = true;
  };

  work.Bind("mnuDisplayGroups", [=, &work, &state] {
    if (!work.CheckLast()) return;
    showEverything();
    // The state is shared with the street map command, so ShowMap may still be set from there.
    state.ShowMap = false;
    window->DisplayGroups(/*withModMap=*/false);
  });

  work.Bind("mnuDisplayGroupswMap", [=, &work, &state] {
    if (!work.Data().HasMarket())
      return ShowMessage("You must have facilities and sectors to display group information.");
    if (!work.CheckLast() || !CheckLatLong(work.Data())) return;
    showEverything();
    if (SetUpStreetMap(work, state)) window->DisplayGroups(/*withModMap=*/true);
  });
}

}  // namespace tarvo
