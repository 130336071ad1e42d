// Customer surveys: their dot values, and the text file that one is imported from.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// A survey's dots together stand for its target volume: what the facility draws from the market, less the
// volume not included. Both functions meet that target, in single precision. They change nothing when there are no
// dots to scale, and say so when the facility has left the model. Each new dot value goes through the field's writer:
// where one falls outside what the field keeps (below 0, as a volume not included above the facility's volume times
// its draw makes every one, or above the greatest), none changes, and the message names the first and the cause.

// Gives every entry the same dot value.
void CalcDotValue(Model& model, int set, Feedback& feedback);

// Scales the dot values, keeping their proportions. A `draw` below 1 means the facility's own.
void AdjustDotValue(Model& model, int set, float draw, Feedback& feedback);

// The values of a line of a survey file after its sector's key: `visit(place, path)`, the place counted from 0, the
// key's. The reader takes each by this table.
inline void ForEachSurveyValue(auto visit) { visit(1, &SurveyEntry::DotCount); }

// Pairs of sector key and dot count, up to the end of the file or a key of 0. Asks whether to go on after each
// sector that the model lacks. A dot count is taken as an import takes it: once the file is read, those that would
// be rounded or cannot be kept (their sectors left out) are listed, and the user goes on or cancels, which gives
// nothing. Throws Failure for a file that cannot be read or is no such list.
std::optional<Table<SurveyEntry>> ReadSurveyFile(const QString& path, const Model& model, Feedback& feedback);

}  // namespace tarvo
