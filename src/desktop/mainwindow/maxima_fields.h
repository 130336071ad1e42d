// The nine fields that limit how many records each table of the model may hold.
#pragma once

#include "desktop/mainwindow/bound_fields.h"

namespace tarvo {

std::vector<FieldRow> MaximaFields(BoundFields& fields, Model& model);

// The refusal of a maximum that no file could hold. `records` is a plural, such as "sectors".
QString MaximumTooHigh(const QString& records);

}  // namespace tarvo
