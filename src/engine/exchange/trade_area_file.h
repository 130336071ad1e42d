// The map-link trade-area file: a paged report in fixed columns that gives sectors their census figures.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/base/table.h"
#include "engine/exchange/import_review.h"
#include "engine/model/records.h"

namespace tarvo {

// Writes each line's figures into the sector with its key; a figure that is not numeric leaves the old one.
// False after a refusal or a failure, which it has reported: after a refusal the lines before it have been stored,
// each whole, after a failure none. Nothing is stored when the analyst cancels at the `review`.
bool ReadTAML(const QString& path, Table<Sector>& sectors, Feedback& feedback, const ImportReview& review);

}  // namespace tarvo
