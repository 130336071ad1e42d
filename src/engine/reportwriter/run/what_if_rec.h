// The facility and tactics of a what-if row: the map key, the number of tactics, then for each its size, draw, image,
// curve, radius and footnote.
//
//   12.5,2,9000,80,110,50,2,{Larger},7000,80,120,50,2,
#pragma once

#include <QString>
#include <expected>

#include "engine/analysis/what_if.h"

namespace tarvo {

QString BuildWhatIfRec(const Model& model, const WhatIfRequest& request);

// The request, or what is wrong with the text.
std::expected<WhatIfRequest, QString> CheckWhatIfRec(const Model& model, const QString& text);

}  // namespace tarvo
