// Calibrates the sectors' floats, so that together they hold the potential that the observed volumes leave over.
//
// Each of these marks the results stale. When the market check fails it says so and changes no float.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// The same percentage everywhere.
void CalcFloatEven(Model& model, Feedback& feedback);

// More float the farther a sector is from its nearest facility.
void CalcFloatMod(Model& model, Feedback& feedback);

// More float the weaker the pull on a sector.
void CalcFloatLog(Model& model, Feedback& feedback);

// Rescales the floats that are not marked fixed. False when the market check failed.
bool AdjustFloat(Model& model, Feedback& feedback);

// For a sector that no facility serves.
QString NoDemandText(const Sector& sector);

}  // namespace tarvo
