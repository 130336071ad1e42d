// The map-link trade-area file: a paged report in fixed columns that gives sectors their census figures.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/base/table.h"
#include "engine/model/records.h"

namespace tarvo {

// Writes each line's figures into the sector with its key; a figure that is not numeric leaves the old one.
// False after a refusal or a failure, which it has reported. The lines before that one have been stored, each whole.
bool ReadTAML(const QString& path, Table<Sector>& sectors, Feedback& feedback);

}  // namespace tarvo
