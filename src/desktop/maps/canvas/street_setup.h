// The steps that the "... with Map" commands share.
#pragma once

#include "desktop/maps/canvas/map_state.h"

namespace tarvo {

// Whether the model is in latitude and longitude, as street maps are; if not, it shows `refusal`.
bool CheckLatLong(const Model& model,
                  const QString& refusal = "You must have lat-long coordinate system (on header info) to utilize maps");

// Switches ShowMap on, then asks for the markets and for the layers. False when either window was cancelled.
bool SetUpStreetMap(Workspace& work, MapState& state);

}  // namespace tarvo
