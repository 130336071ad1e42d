#include "engine/model/model.h"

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
  const int month = (months % 12 + 12) % 12;
  return {month + 1, ModelHdr.FieldYear + (months - month) / 12};
}

void Model::MarkStale(Stale stage) {
  if (stage == Stale::Nothing) return;
  ModelComputed = false;
  if (stage == Stale::Pulls || stage == Stale::Distances) PullsComputed = false;
  if (stage == Stale::Distances) DistancesComputed = false;
  if (stage == Stale::Populations) CurPopComputed = false;
}

void Model::DropResultsSince(CurrentStages before) {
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

bool Model::IsCalculated() const {
  return DistancesComputed && PullsComputed && ModelComputed && (CurPopComputed || !InTactics());
}

}  // namespace tarvo
