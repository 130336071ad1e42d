// Brings a header that came from a file into the ranges that the program relies on.
#pragma once

#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

#include "engine/base/feedback.h"
#include "engine/model/header.h"
#include "engine/model/signature.h"

namespace tarvo {

// DistFactor and AreaFactor from the units. Kilometres on latitude and longitude also fix the map scale.
void SetUnitFactors(ModelHeader& header);

bool IPAWeightsAddUp(const ModelHeader& header);

// The second and third population dates must follow the field date in that order.
void RepairPopulationYears(ModelHeader& header, Feedback& feedback);

// What a rule of the header's fields mended on reading, field by field: ("map scale", "0 is taken as 1").
using HeaderMends = std::vector<std::pair<QString, QString>>;

// The header record of the header file. What it fills in or brings into range, as every header file has always been
// read, is repaired silently; what a rule of the header's fields mends (a map scale of 0, which stands for 1), and IPA
// weights that do not add up to 100, which are all taken as 20, it gives back, for the reader to name.
[[nodiscard]] HeaderMends SetHeaderDefaults(ModelHeader& header);

// The header of a model file. `modified` stands in for the save date that old files lack.
void RepairModelHeader(ModelHeader& header, const FileVintage& vintage, const QDateTime& modified, Feedback& feedback);

}  // namespace tarvo
