// Correlation Report: a facility's modelled shares and sales beside those of its customer survey.
#pragma once

#include "engine/analysis/survey_fit.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptCorrelation(const Model& model, int fac, const Correlation& correlation);

}  // namespace tarvo
