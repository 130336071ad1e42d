/*
 * Changes the model's barriers, with their crosspoints and weights, and marks the distances stale
 * after each change. The functions that return an optional text give a reason for refusing, and an
 * empty result means that nothing stands in the way. AddBarrier does not check the maximum itself,
 * so NewBarrierRefusal has to be asked first. Weights pass through ReadWeight before WeightBarrier
 * stores them.
 */
#include "engine/maps/barrier_edits.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/model/barrier_weights.h"

namespace tarvo {
namespace {

constexpr double kCrosspointReach = 1000;  // Map units.

struct Crosspoint {
  int bar = 0;
  int point = 0;
};

bool HasCrosspoint(const Barrier& barrier) { return barrier.NumXpts > 0; }

// The last crosspoint may go only if a weight above 0 remains. With one crosspoint, weights of 0
// and .5 allow it and weights of 0 and 0 do not.
bool CanSpareCrosspoint(const Barrier& barrier) {
  return barrier.NumXpts > 1 || (barrier.NumXpts == 1 && (barrier.Weight1 > 0 || barrier.Weight2 > 0));
}

// Of equally near ones, the first.
std::optional<Crosspoint> NearestCrosspoint(const Model& model, QPointF place) {
  std::optional<Crosspoint> nearest;
  double least = kCrosspointReach;
  for (const int bar : model.Barriers.Indexes()) {
    const Barrier& barrier = model.Barriers[bar];
    // The smaller of the two limits keeps the loop within the slots, whatever the stored count
    // says.
    for (const int point : OneTo(std::min<int>(barrier.NumXpts, kMaxCrosspoints))) {
      const double distance = QLineF(place, {barrier.XptLon[point], barrier.XptLat[point]}).length();
      // The comparison also makes the reach exclusive: a crosspoint exactly 1000 units away is not
      // found.
      if (distance >= least) continue;
      nearest = {bar, point};
      least = distance;
    }
  }
  return nearest;
}

void RemoveCrosspoint(Barrier& barrier, int point) {
  const int last = std::min<int>(barrier.NumXpts, kMaxCrosspoints);
  for (auto* coordinates : {&barrier.XptLon, &barrier.XptLat}) {
    // Points count from 1 and iterators from 0. Removing point 2 of 4 moves points 3 and 4 down to
    // 2 and 3, and slot 4 is then cleared.
    std::shift_left(coordinates->begin() + (point - 1), coordinates->begin() + last, 1);
    (*coordinates)[last] = 0;
  }
  barrier.NumXpts = static_cast<std::int16_t>(last - 1);
}

}  // namespace

std::optional<QString> NewBarrierRefusal(const Model& model) {
  if (model.Barriers.size() < model.ModelHdr.MaxBar) return {};
  return "You already have the maximum number of barriers.  Increase the maximum if you want more barriers";
}

int AddBarrier(Model& model, QLineF line) {
  // Starting from 0 gives the first barrier of an empty table the key kKeyStep. Later ones lie one
  // step above the largest key in use, so no two collide.
  MapKey largest = 0;
  for (const Barrier& barrier : model.Barriers) largest = std::max(largest, barrier.Key);
  model.MarkStale(Stale::Distances);
  return model.Barriers.Append({.Key = largest + kKeyStep,
                                .Lon1 = static_cast<float>(line.x1()),
                                .Lat1 = static_cast<float>(line.y1()),
                                .Lon2 = static_cast<float>(line.x2()),
                                .Lat2 = static_cast<float>(line.y2())});
}

void DeleteBarrier(Model& model, int bar) {
  model.Barriers.Remove(bar);
  model.MarkStale(Stale::Distances);
}

void AddCrosspoint(Model& model, int bar, QPointF place) {
  Barrier& barrier = model.Barriers[bar];
  // The raised count is also the new point's slot, so the barrier must have fewer than
  // kMaxCrosspoints before the call.
  const int point = ++barrier.NumXpts;
  barrier.XptLon[point] = static_cast<float>(place.x());
  barrier.XptLat[point] = static_cast<float>(place.y());
  model.MarkStale(Stale::Distances);
}

std::optional<QString> CrosspointDeletionRefusal(const Model& model) {
  // The tests run from the broadest reason to the narrowest, so the message names the first that
  // applies.
  if (model.Barriers.empty()) return "There are no crosspoints to delete";
  if (std::ranges::none_of(model.Barriers, HasCrosspoint)) return "There are no barrier crosspoints to delete ";
  if (std::ranges::none_of(model.Barriers, CanSpareCrosspoint))
    return "There are no barrier crosspoints that may be deleted ";
  return {};
}

std::optional<QString> DeleteNearestCrosspoint(Model& model, QPointF place) {
  const std::optional<Crosspoint> nearest = NearestCrosspoint(model, place);
  if (!nearest) return "No crosspoint found or deleted";
  Barrier& barrier = model.Barriers[nearest->bar];
  // Only the nearest crosspoint is considered. If it has to stay, the request is refused and no
  // farther one is taken instead.
  if (!CanSpareCrosspoint(barrier))
    return "This crosspoint may not be deleted because it is the only crosspoint on a barrier with no weights";
  RemoveCrosspoint(barrier, nearest->point);
  model.MarkStale(Stale::Distances);
  return {};
}

// The prompt's own substitutions, with their words, leave a weight from .01 to 10 with two decimals at most, as the
// barrier's rule and its grid keep it.
double ReadWeight(const QString& answer, Feedback& feedback) {
  const auto instead = [&](const QString& reason, double weight) {
    feedback.Message(answer + reason);
    return weight;
  };
  // An answer of "abc" gives 1, 12 gives 10, and 0 gives .01. The result is therefore never 0, the
  // value that IsUnfinished takes for a missing weight.
  const Range given = GivenWeights();
  const std::optional<double> number = ParseNumber(answer);
  if (!number) return instead(" is not a numeric weight.  One will be used.", 1);
  if (*number > given.max) return instead(" is greater than the maximum of 10.  Ten will be used.", given.max);
  // Below the least as a single is below it, whatever the nearest double says.
  if (ToSingle(*number).value_or(0) < static_cast<float>(given.min)) {
    return instead(" is less than the minimum of .01.  .01 will be used.", given.min);
  }
  const auto kept = Admit(RuleOf<Barrier>(&Barrier::Weight1), *number, WayIn::Imported);
  // Numbers outside the range have been replaced by now, so a refusal here means that the field's
  // rule and GivenWeights disagree, which is an error in the program and not in the answer.
  if (!kept) throw std::logic_error("A barrier's weight refuses " + answer.toStdString());
  if (kept->change.isEmpty()) return *number;
  const double rounded = kept->value.Number();
  return instead(" has more decimals than a weight keeps.  " + ShortText(rounded) + " will be used.", rounded);
}

void WeightBarrier(Model& model, int bar, QPointF side, double weight1, double weight2) {
  Barrier& barrier = model.Barriers[bar];
  barrier.SideLon = static_cast<float>(side.x());
  barrier.SideLat = static_cast<float>(side.y());
  // The weights come from ReadWeight, which has kept them within the field's rule.
  for (const auto& [path, weight] : {std::pair(&Barrier::Weight1, weight1), std::pair(&Barrier::Weight2, weight2)}) {
    if (!Write(barrier, path, weight, WayIn::Typed)) {
      throw std::logic_error("A barrier's weight refuses " + ShortText(weight).toStdString());
    }
  }
  model.MarkStale(Stale::Distances);
}

// One crosspoint is enough to finish a barrier. Without any, both weights must be set: .5 and 0 is
// unfinished, .5 and 2 is not.
bool IsUnfinished(const Barrier& barrier) {
  return !HasCrosspoint(barrier) && (barrier.Weight1 == 0 || barrier.Weight2 == 0);
}

}  // namespace tarvo
