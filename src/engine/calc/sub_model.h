// Cuts a neighborhood out of a calculated market as a model that balances on its own.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/calc/neighborhood.h"
#include "engine/model/sub_model_file.h"

namespace tarvo {

// Says so when the floats or the images are not calibrated.
void WarnIfUncalibrated(const Model& model, Feedback& feedback);

// The facilities that reach the cutoff in the neighborhood, in record order.
Members FacilitiesByShare(const Neighborhood& neighborhood, float percent);
Members FacilitiesByVolume(const Neighborhood& neighborhood, float volume);

// In the file each draw is the part of the store's volume that comes from the neighborhood, and what the
// facilities left out draw from a sector has become its float. Of `model` only the base values change, as in a save.
void CreateSubModel(Model& model, const Neighborhood& neighborhood, const SubModelContents& contents,
                    const QString& path);

}  // namespace tarvo
