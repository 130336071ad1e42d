// Cuts a neighbourhood out of a calculated market as a model that balances on its own.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/calc/neighbourhood.h"
#include "engine/model/sub_model_file.h"

namespace tarvo {

// Says so when the floats or the images are not calibrated.
void WarnIfUncalibrated(const Model& model, Feedback& feedback);

// The facilities that reach the cutoff in the neighbourhood, in record order.
Members FacilitiesByShare(const Neighbourhood& neighbourhood, float percent);
Members FacilitiesByVolume(const Neighbourhood& neighbourhood, float volume);

// In the file each draw is the part of the store's volume that comes from the neighbourhood, and what the
// facilities left out draw from a sector has become its float. Of `model` only the base values change, as in a save.
void CreateSubModel(Model& model, const Neighbourhood& neighbourhood, const SubModelContents& contents,
                    const QString& path);

}  // namespace tarvo
