/*
 * Sets where the bars of sister pairs stand and whether they are active. A full build does both
 * for each pair from the facilities' locations, while closing or opening a facility only switches
 * its bars and leaves them in place. Both follow one rule: a bar is active when its two facilities
 * exist and are open. The router takes active bars only, so a switch changes distances.
 */
#include "engine/calc/sister_bars.h"

#include "engine/base/numbers.h"
#include "engine/calc/geography.h"
#include "engine/calc/pulls.h"
#include "engine/calc/routing_plane.h"
#include "engine/model/key_index.h"
#include "engine/model/sister_pairs.h"

namespace tarvo {
namespace {

// Coordinate units to the mile, along the extent's southern and western edges.
struct AxisScale {
  float x = 1, y = 1;
};

// An extent 2 degrees wide that measures 100 miles in the plane gives 0.02 units to the mile.
AxisScale ScaleOf(const Model& model) {
  const Extent extent = MapExtent(model);
  const RoutingPlane plane(model.ModelHdr, extent);
  const PlanePoint corner = plane({extent.MinX, extent.MinY});
  const float width = Distance(corner, plane({extent.MaxX, extent.MinY}));
  const float height = Distance(corner, plane({extent.MinX, extent.MaxY}));
  const float x = Ratio(extent.Width(), width), y = Ratio(extent.Height(), height);
  if (x == 0 || y == 0) return {};  // A flat axis takes the other's scale, and only their ratio counts.
  return {x, y};
}

// Turns the line between the two facilities a quarter about its middle. Offsets go to miles by one
// axis's scale and back by the other's, so that the bar is square on the ground and not just in
// degrees. At equal scales, (0, 0) and (4, 0) give a bar from (2, 2) to (2, -2), as long as the
// pair is apart.
void PlaceBar(Barrier& bar, MapPoint first, MapPoint second, AxisScale scale) {
  const MapPoint middle{(first.x + second.x) / 2, (first.y + second.y) / 2};
  const float east = (first.y - middle.y) * scale.x / scale.y;
  const float south = (first.x - middle.x) * scale.y / scale.x;
  bar.Lon1 = middle.x + east;
  bar.Lat1 = middle.y - south;
  bar.Lon2 = middle.x - east;
  bar.Lat2 = middle.y + south;
}

// Whether any bar changed.
bool SwitchBars(Model& model, int fac) {
  // Reads the facility's closed state from the model, so the new state must be set before the
  // call.
  const MapKey key = model.Facilities[fac].Key;
  bool switched = false;
  for (SisterPair& pair : model.SisterPairs) {
    if (!IsInPair(pair, key)) continue;
    const auto partner = model.FindFacility(pair.Fac1 == key ? pair.Fac2 : pair.Fac1);
    // A partner that is not found leaves the bar inactive.
    const bool active = !model.FacClosed(fac) && partner && !model.FacClosed(*partner);
    // The old state must be compared before it is overwritten on the next line.
    switched |= active != IsBarActive(pair);
    SetBarActive(pair, active);
  }
  return switched;
}

}  // namespace

std::optional<int> FirstBrokenPair(const Model& model) {
  const KeyIndex facilities(model.Facilities);
  for (const int index : model.SisterPairs.Indexes()) {
    const SisterPair& pair = model.SisterPairs[index];
    if (!facilities.Find(pair.Fac1) || !facilities.Find(pair.Fac2)) return index;
  }
  return {};
}

bool BuildSisterBars(Model& model, Feedback& feedback) {
  const AxisScale scale = ScaleOf(model);
  const KeyIndex facilities(model.Facilities);
  for (SisterPair& pair : model.SisterPairs) {
    const auto first = facilities.Find(pair.Fac1), second = facilities.Find(pair.Fac2);
    // Pairs before this one have their new bars by now; this one and those after it keep what they
    // had.
    if (!first || !second) {
      feedback.Message(InvalidSisterText(pair));
      return false;
    }
    SetBarActive(pair, !model.FacClosed(*first) && !model.FacClosed(*second));
    PlaceBar(pair.SisterBarrier, LocationOf(model.Facilities[*first]), LocationOf(model.Facilities[*second]), scale);
    pair.SisterBarrier.Key = pair.Key;
  }
  model.MarkStale(Stale::Distances);
  return true;
}

bool SetFacClosed(Model& model, int fac, bool closed) {
  if (model.FacClosed(fac) == closed) return false;
  // SwitchBars and SumPulls both look at this, so it has to be set first.
  model.Facilities[fac].Closed = closed;
  model.MarkStale(SwitchBars(model, fac) ? Stale::Distances : Stale::Results);
  // The sums cover open facilities only, so they change even when the pull matrix does not.
  if (model.DistancesComputed && model.PullsComputed) SumPulls(model);
  return true;
}

}  // namespace tarvo
