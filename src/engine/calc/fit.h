// Calibrates a Balance model on its observed volumes: all the images, and one facility's curve.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// Fits the images, tells how it went and leaves the model calculated.
void FitImage(Model& model, Feedback& feedback);

// Steps the facility's curve, refitting the images each time, until its image rank meets its IPA rank.
// False, after a message, when there was nothing to start from or nothing to do.
bool AdjustCurve(Model& model, int fac, Feedback& feedback);

// Gives every facility the neutral image.
void ResetImages(Model& model);

}  // namespace tarvo
