// Populations and per-capita values at other dates. A date is a number of months after the field date.
#pragma once

#include <cstdint>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// The dates of Sector::Pop2 and Sector::Pop3.
int Pop2Months(const ModelHeader& header);
int Pop3Months(const ModelHeader& header);

// Every sector's population, held to 0..32,767 with a message for each that outgrows it.
// Before the field date it is the field date's.
Table<std::int16_t> FindCurPop(const Model& model, int months, Feedback& feedback);

// Every sector's base per-capita value after inflation: whole years compound, further months add simple interest.
Table<float> InflatePCS(const Model& model, int months);

// These two write the same into the sectors and mark the results stale; CapCurPop also follows the trend back
// before the field date.
void CapCurPop(Model& model, int months, Feedback& feedback);
void InflateSecPCE(Model& model, int months);

// These two bring the sectors to the market date.
void CalcCurPop(Model& model, Feedback& feedback);
void ApplyInflation(Model& model);

// Puts each second population on the line from the first to the third. False, after a message, when it cannot.
bool CalcIntermediatePop(Model& model, Feedback& feedback);

}  // namespace tarvo
