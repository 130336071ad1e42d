/*
 * Keeps track of which calculated stages still match the model's inputs, and undoes a command that
 * could not finish. MarkStale only clears flags, while DropResultsSince also frees the matrices
 * behind them. A command that may need undoing takes Current and Inputs before it starts, and
 * hands both to GiveBackSince if it fails.
 */
#include "engine/model/model.h"

#include <utility>

#include "engine/model/key_index.h"

namespace tarvo {

float Model::FacSize(const Facility& facility) const {
  return static_cast<float>(facility.*SizeField(ModelHdr.SizeKey));
}

std::optional<int> Model::FindFacility(MapKey key) const { return FindKey(Facilities, key); }

std::optional<int> Model::FindSector(MapKey key) const { return FindKey(Sectors, key); }

MonthYear Model::FieldDate() const { return {ModelHdr.FieldMonth + 1, ModelHdr.FieldYear}; }

MonthYear Model::MarketDate() const {
  if (!InTactics()) return FieldDate();
  const int months = ModelHdr.FieldMonth + ModelHdr.MarketMonths;
  // The second remainder keeps the month in 0 to 11 when the sum is negative. With FieldMonth 1
  // and MarketMonths -3, months is -2 and month is 10: November of the year before, as (-2 - 10) /
  // 12 is -1.
  const int month = (months % 12 + 12) % 12;
  return {month + 1, ModelHdr.FieldYear + (months - month) / 12};
}

void Model::MarkStale(Stale stage) {
  if (stage == Stale::Nothing) return;
  ModelComputed = false;
  if (stage == Stale::Pulls || stage == Stale::Distances) PullsComputed = false;
  if (stage == Stale::Distances) DistancesComputed = false;
  // Populations leaves the pulls and distances current, since only the results are cleared with
  // it.
  if (stage == Stale::Populations) CurPopComputed = false;
}

void Model::DropResultsSince(CurrentStages before) {
  // Looks for the earliest stage that was not current before or is not now, and drops it with all
  // that follow. If only the distances were current before, newly made pulls and results go and
  // the distances stay.
  if (!(before.distances && DistancesComputed)) {
    MarkStale(Stale::Distances);
  } else if (!(before.pulls && PullsComputed)) {
    MarkStale(Stale::Pulls);
  } else if (!(before.results && ModelComputed)) {
    MarkStale(Stale::Results);
  }
  // A stage's matrices have the tables' size only while it is current, so whatever reads them checks its flag first.
  if (!DistancesComputed) DistanceMatrix = {};
  if (!PullsComputed) {
    PullMatrix = {};
    SectorPullSum = {};
  }
  if (!ModelComputed) {
    ShareMatrix = {};
    VolumeMatrix = {};
    SectorDemand = {};
  }
}

namespace {

// The calculated stages of a model, apart from it. CurPopComputed is not among them: it tells of the sectors' own
// populations.
struct Results {
  Matrix distances, pulls, shares, volumes;
  Table<float> pullSums, demand, volumeByFacility;
  bool distancesComputed, pullsComputed, modelComputed;
};

Results TakeResults(Model& model) {
  // The order must match the members of Results: several neighbours share a type, so a swapped
  // pair would still compile.
  Results results{std::exchange(model.DistanceMatrix, {}),   std::exchange(model.PullMatrix, {}),
                  std::exchange(model.ShareMatrix, {}),      std::exchange(model.VolumeMatrix, {}),
                  std::exchange(model.SectorPullSum, {}),    std::exchange(model.SectorDemand, {}),
                  std::exchange(model.FacVolume, {}),        std::exchange(model.DistancesComputed, false),
                  std::exchange(model.PullsComputed, false), std::exchange(model.ModelComputed, false)};
  return results;
}

void PutResults(Model& model, Results results) {
  model.DistanceMatrix = std::move(results.distances);
  model.PullMatrix = std::move(results.pulls);
  model.ShareMatrix = std::move(results.shares);
  model.VolumeMatrix = std::move(results.volumes);
  model.SectorPullSum = std::move(results.pullSums);
  model.SectorDemand = std::move(results.demand);
  model.FacVolume = std::move(results.volumeByFacility);
  model.DistancesComputed = results.distancesComputed;
  model.PullsComputed = results.pullsComputed;
  model.ModelComputed = results.modelComputed;
}

}  // namespace

Model Model::Inputs() const {
  // The copy also keeps CurPopComputed, which therefore counts as an input when GiveBackSince
  // compares.
  Model inputs = *this;
  TakeResults(inputs);  // Its matrices shared their cells with these, and now share none.
  return inputs;
}

bool Model::GiveBackSince(Model inputs, CurrentStages before) {
  // The results are set aside first because `inputs` has none: left in place, they would make the
  // comparison find a change where no input had changed.
  Results results = TakeResults(*this);
  const bool changed = !(*this == inputs);
  if (changed) *this = std::move(inputs);
  PutResults(*this, std::move(results));
  // Must follow PutResults, which brings the old flags back. With the distances stale,
  // DropResultsSince then frees every stage.
  if (changed) MarkStale(Stale::Distances);
  DropResultsSince(before);
  return changed;
}

bool Model::IsCalculated() const {
  // Balance mode ignores CurPopComputed, as there is no market date apart from the field date.
  return DistancesComputed && PullsComputed && ModelComputed && (CurPopComputed || !InTactics());
}

}  // namespace tarvo
