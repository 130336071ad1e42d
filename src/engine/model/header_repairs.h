// Brings a header that came from a file into the ranges that the program relies on.
#pragma once

#include <QDateTime>

#include "engine/base/feedback.h"
#include "engine/model/header.h"
#include "engine/model/signature.h"

namespace tarvo {

// DistFactor and AreaFactor from the units. Kilometres on latitude and longitude also fix the map scale.
void SetUnitFactors(ModelHeader& header);

bool IPAWeightsAddUp(const ModelHeader& header);

// The second and third population dates must follow the field date in that order.
void RepairPopulationYears(ModelHeader& header, Feedback& feedback);

// The header record of the header file. Its repairs are silent.
void SetHeaderDefaults(ModelHeader& header);

// The header of a model file. `modified` stands in for the save date that old files lack.
void RepairModelHeader(ModelHeader& header, const FileVintage& vintage, const QDateTime& modified, Feedback& feedback);

}  // namespace tarvo
