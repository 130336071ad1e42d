// The dialog that shades sector nodes by a field.
#pragma once

#include "desktop/maps/canvas/map_state.h"

namespace tarvo {

// Returns ThematicOn: set, with the sectors classed, after OK, and clear otherwise. The caller repaints.
bool AskTheme(const Model& model, MapState& state);

// For a window that offers the dialog, when it is activated: if the field last chosen is a future growth that
// the model no longer has, it says so and switches the shading off.
void CheckThemeField(const Model& model, MapState& state);

}  // namespace tarvo
