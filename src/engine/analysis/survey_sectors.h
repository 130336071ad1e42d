// The sectors in which a customer survey spotted customers.
#pragma once

#include <optional>

#include "engine/model/model.h"

namespace tarvo {

// For each sector 1 when an entry of the survey names it, else 0.
Table<int> SurveySectors(const Model& model, const CorrelationSet& survey);

// The index of the facility's first survey set that names a sector of the model.
std::optional<int> FirstSpottingOf(const Model& model, int fac);

// The set after `set` or before it, round and round. `set` is 0 before the first, and may be past the last.
int NextSurveySet(const Model& model, int set);
int PreviousSurveySet(const Model& model, int set);

}  // namespace tarvo
