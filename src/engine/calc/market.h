// The market calculation: distances, then pulls, then shares, demand and volumes.
#pragma once

#include <optional>
#include <span>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// A sector whose pulls add up to no more than this is reached by no facility: it gives no volume and adds nothing to a
// neighbourhood. The shares and the forecasts pass over a sector at sums of their own, ten times and ten thousand
// times this, and on purpose: each figure keeps the bound that its results have always had. A sector whose sum lies
// between two of them has volumes but no shares, or a volume now and none in a forecast.
inline constexpr float kLeastPullSum = 1e-10f;

// A sector whose demand is no more than this gives no volume.
inline constexpr float kLeastDemand = 1;

// The scripts a year that a sector's facilities share.
inline double Demand(float population, float perCapita, float floatPct) {
  return double{population} * perCapita * ((100.0 - floatPct) / 100);
}

// Brings the model's results up to date, recomputing only the stages that are stale.
void CalcMkt(Model& model, Feedback& feedback);

// CalcMkt as far as the pulls and their sums.
void CalcPullPowers(Model& model, Feedback& feedback);

// Rebuilds the sister bars and routes every trip, stale or not.
void CalcDistances(Model& model, Feedback& feedback);

// The trade-area volume of a facility with these pulls (sector s at [s - 1]) in a calculated model, which is
// left alone. The facility takes the place of the one it `replaces`, or else joins the market.
float TrialVolume(const Model& model, std::span<const float> pulls, std::optional<int> replaces = {});

}  // namespace tarvo
