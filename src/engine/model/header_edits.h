// Changes to a model's header that reach further than the one value. Each marks stale what it must.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

void SetCoordSystem(Model& model, Coordinates system);

// On latitude and longitude the map scale follows the unit.
void SetDistanceUnit(Model& model, DistanceUnit unit);

void SetAreaUnit(Model& model, AreaUnit unit);

// Whether going from one coding to the other changes the segments, rather than just the weighting.
bool ChangesSegments(LifestyleCoding from, LifestyleCoding to);

// With other segments, every weight becomes neutral and every sector gets the default segment.
void SetLifestyleCoding(Model& model, LifestyleCoding coding);

// Keeps the balanced values and starts forecasting from them. There is no way back.
void SwitchToTactics(Model& model);

}  // namespace tarvo
