/*
 * Brings a model's distances, pulls, demand, shares and volumes up to date in that order, because
 * each stage reads what the one before it left in the model. CalcMkt and CalcPullPowers go by the
 * model's computed flags and run a stage only when its flag is not set, while CalcDistances routes
 * anew whenever it is called. Once the pull sums and demands stand, TrialVolume can figure a
 * facility's volume from other pulls without writing to the model.
 */
#include "engine/calc/market.h"

#include "engine/base/row_workers.h"
#include "engine/calc/geography.h"
#include "engine/calc/population.h"
#include "engine/calc/pulls.h"
#include "engine/calc/router.h"
#include "engine/calc/sister_bars.h"

namespace tarvo {
namespace {

// Ten times kLeastPullSum, on purpose: a sector whose pull sum lies between the two has volumes but no shares, as
// shares have always been figured.
constexpr float kLeastPullSumForShares = 1e-9f;

// A pull of 2 in a sum of 8 with a float of 20 percent gives 2 / 8 * 80 = 20, so a sector's shares
// add up to 100 less its float.
float ShareOf(float pull, float pullSum, float floatPct) {
  return pullSum > kLeastPullSumForShares ? double{pull} / pullSum * (100.0 - floatPct) : 0;
}

float VolumeOf(float pull, float pullSum, float demand) {
  // Both bounds are strict, so a sum of 0 never reaches the division. A pull of 2 in a sum of 8
  // takes 250 of a demand of 1,000.
  return pullSum > kLeastPullSum && demand > kLeastDemand ? double{pull} / pullSum * demand : 0;
}

void CalcDemand(Model& model) {
  model.SectorDemand.Clear();
  for (const Sector& sector : model.Sectors)
    model.SectorDemand.Append(Demand(sector.CurPop, sector.PCE, sector.FloatPct));
}

// Fills the facility's rows of shares and volumes, and returns the volumes' sum.
float ShareOut(const Model& model, int fac, std::span<float> shares, std::span<float> volumes) {
  const auto pulls = model.PullMatrix.Row(fac);
  // A closed facility and a sector without pull write nothing below, so their zeros have to be in
  // place first.
  std::ranges::fill(shares, 0.0f);
  std::ranges::fill(volumes, 0.0f);
  if (model.FacClosed(fac)) return 0;
  float total = 0;
  for (const int sec : model.Sectors.Indexes()) {
    const float pull = pulls[sec - 1];
    if (pull == 0) continue;
    shares[sec - 1] = ShareOf(pull, model.SectorPullSum[sec], model.Sectors[sec].FloatPct);
    volumes[sec - 1] = VolumeOf(pull, model.SectorPullSum[sec], model.SectorDemand[sec]);
    total += volumes[sec - 1];
  }
  return total;
}

void CalcSharesAndVolumes(Model& model) {
  CalcDemand(model);
  model.ShareMatrix.Reshape(model.NumFac(), model.NumSec());
  model.VolumeMatrix.Reshape(model.NumFac(), model.NumSec());
  model.FacVolume.Resize(model.NumFac());
  const Matrix::RowEditor shares = model.ShareMatrix.EditRows(), volumes = model.VolumeMatrix.EditRows();
  // Each row writes its own facility's figures and reads sums and demands that are complete by
  // now, so the order of the rows does not matter.
  ForEachRow(model.NumFac(), [&](int fac) { model.FacVolume[fac] = ShareOut(model, fac, shares[fac], volumes[fac]); });
  model.ModelComputed = true;
}

}  // namespace

void CalcMkt(Model& model, Feedback& feedback) {
  CalcPullPowers(model, feedback);
  // This changes the CurPop that demand is figured from and marks the results stale, so it has to
  // come before the test of ModelComputed.
  if (model.InTactics() && !model.CurPopComputed) CalcCurPop(model, feedback);
  if (!model.ModelComputed) CalcSharesAndVolumes(model);
}

void CalcPullPowers(Model& model, Feedback& feedback) {
  if (!model.DistancesComputed) CalcDistances(model, feedback);
  if (!model.PullsComputed) RecalcPullPowers(model, feedback);
}

void CalcDistances(Model& model, Feedback& feedback) {
  model.MarkStale(Stale::Distances);
  model.DistanceMatrix.Reshape(model.NumFac(), model.NumSec());
  if (model.Facilities.empty() || model.Sectors.empty()) {
    feedback.Message("there must be facilities and sectors to calculate distances");
    return;
  }
  CheckLatitudes(model, feedback);
  const Extent extent = MapExtent(model);  // Taken before the bars move, as their own scale is.
  BuildSisterBars(model, feedback);
  const Router router(model, extent);
  const Matrix::RowEditor distances = model.DistanceMatrix.EditRows();
  ForEachRow(
      model.NumFac(), [&](int fac) { router.DistancesTo(fac, distances[fac]); },
      [&](int done) { feedback.Progress(QString("Calculating Distance   \n%1 : %2").arg(done).arg(model.NumFac())); });
  model.DistancesComputed = true;
}

float TrialVolume(const Model& model, std::span<const float> pulls, std::optional<int> replaces) {
  // A closed facility has no pull in the sums, so there is nothing to take out for it, and its
  // place yields no volume.
  if (replaces && model.FacClosed(*replaces)) return 0;
  float total = 0;
  for (const int sec : model.Sectors.Indexes()) {
    const float pull = pulls[sec - 1];
    if (pull == 0) continue;
    // The sum still holds the pull of the facility replaced. With a sum of 10, a pull of 4
    // replaced by one of 6 leaves 6 others and gets 6 / 12 of the demand.
    const float others = model.SectorPullSum[sec] - (replaces ? model.PullMatrix(*replaces, sec) : 0);
    total += VolumeOf(pull, others + pull, model.SectorDemand[sec]);
  }
  return total;
}

}  // namespace tarvo
