/*
 * Ties four menu commands to three map windows that work on one shared MapState. Each handler
 * makes its checks before it sets flags there, and shows its window last, so that the window opens
 * on the new flags.
 */
#include "desktop/maps/share/share_commands.h"

#include "desktop/maps/canvas/street_setup.h"
#include "desktop/maps/share/crossover_window.h"
#include "desktop/maps/share/override_window.h"
#include "desktop/maps/share/share_window.h"
#include "desktop/platform/windows/lazy_window.h"
#include "desktop/platform/windows/prompts.h"

namespace tarvo {

void BindShareMaps(Workspace& work, MapState& state) {
  const auto shares = Lazy<FrmDMS>(work, state);
  const auto crossover = Lazy<FrmDCO>(work, state);
  const auto overrides = Lazy<FrmDO>(work, state);

  // The window handles are locals and are copied into the handler; work and state are held by
  // reference and must outlive the binding.
  work.Bind("mnuDisplayMktShr", [=, &work, &state] {
    if (!work.EnsureMktCalc()) return;
    state.ShowSisBars = true;
    shares->Display();
  });

  work.Bind("mnuDisplayMSwMap", [=, &work, &state] {
    if (!work.EnsureMktCalc() || !CheckLatLong(work.Data())) return;
    state.ShowSisBars = true;
    // The same window as for mnuDisplayMktShr, opened only if the street map was set up.
    if (SetUpStreetMap(work, state)) shares->Display(/*withModMap=*/true);
  });

  work.Bind("mnuDisplayCross", [=, &work, &state] {
    if (!work.EnsureMktCalc()) return;
    state.ShowSisBars = true;
    crossover->Display();
  });

  work.Bind("mnuDisplayOver", [=, &work, &state] {
    if (!work.Data().HasOverrides()) return ShowMessage("You must have overrides to display override information.");
    if (!work.CheckLast()) return;
    state.ShowKeysAndRuler();
    state.ShowSisBars = true;
    state.ShowMap = false;
    overrides->ShowDisplayOverrides();
  });
}

}  // namespace tarvo
