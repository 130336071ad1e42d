// The What If report: a facility's tactics, each with what it would sell, below the facility as it is.
#pragma once

#include "engine/analysis/what_if.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptWhatIf(const Model& model, const WhatIf& whatIf);

}  // namespace tarvo
