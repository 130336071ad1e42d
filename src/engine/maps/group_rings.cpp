/*
 * Sorts sectors or facilities into rings by distance from one facility, finds the facilities near
 * a group, and reads the entries typed for both. Sector distances come from the model's matrix,
 * while those between facilities are measured straight in the routing plane. The readers check
 * what the calculation takes for granted, such as a positive interval, so typed text should pass
 * through them first. The ring count is read before the interval, whose check depends on it.
 */
#include "engine/maps/group_rings.h"

#include <algorithm>

#include "engine/analysis/typed_facility.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/calc/market.h"
#include "engine/calc/routing_plane.h"

namespace tarvo {
namespace {

Table<PlanePoint> FacilitiesInPlane(const Model& model) {
  const RoutingPlane plane(model.ModelHdr, MapExtent(model));
  Table<PlanePoint> points;
  for (const Facility& facility : model.Facilities) points.Append(plane(LocationOf(facility)));
  return points;
}

Table<float> DistancesFrom(Model& model, GroupKind kind, int centre, Feedback& feedback) {
  Table<float> distances;
  if (kind == GroupKind::Sectors) {
    // The matrix may be stale after an edit and must be computed before its row is read. This is
    // why the model isn't const here.
    if (!model.DistancesComputed) CalcDistances(model, feedback);
    for (const float distance : model.DistanceMatrix.Row(centre)) distances.Append(distance);
  } else {
    const Table<PlanePoint> points = FacilitiesInPlane(model);
    // Narrowed to single so that it is compared with the ring bounds in the same precision.
    for (const PlanePoint point : points) distances.Append(static_cast<float>(Distance(point, points[centre])));
  }
  return distances;
}

// A typed number, rounded, when it lies from 1 to the number of groups.
// The rings' entries choose groups and distances to draw them; the groups' members are keys of the model.
std::optional<int> UpToLastGroup(double number) {
  // Clamping first turns a number too large for an int into one that fails the slot test.
  const int whole = ClampToInt32(number);
  return GroupSlots::Has(whole) ? std::optional(whole) : std::nullopt;
}

}  // namespace

Table<GroupRing> RingsAround(Model& model, GroupKind kind, const RingRequest& request, Feedback& feedback) {
  // Each bound is a product, not a running sum, so rounding doesn't build up and a ring's outer
  // bound is exactly the next one's inner bound.
  const auto bound = [&](int ring) { return static_cast<float>(ring) * request.RingInterval; };
  Table<GroupRing> rings;
  for (const int ring : OneTo(request.RingCount)) rings.Append({.inner = bound(ring - 1), .outer = bound(ring)});

  const Table<float> distances = DistancesFrom(model, kind, request.RingCentreFac, feedback);
  for (const int record : distances.Indexes()) {
    // Finds the first ring whose outer bound is not below the distance, which needs the bounds in
    // ascending order. With an interval of 2, a distance of 0 or 2 falls in the first ring and 2.5
    // in the second.
    const auto ring = std::ranges::lower_bound(rings, distances[record], {}, &GroupRing::outer);
    // What lies beyond the last ring joins none. With facilities, the centre itself is in the
    // first ring, at distance 0.
    if (ring != rings.end()) ring->members.push_back(record);
  }
  return rings;
}

QString EmptyRingText(const Model& model, GroupKind kind, const RingRequest& request, const GroupRing& ring) {
  return QString("Warning: There were no %1 between %2 and %3 miles from facility %4")
      .arg(KindPlural(kind), ShortText(ring.inner), ShortText(ring.outer),
           KeyText(model.Facilities[request.RingCentreFac].Key));
}

Members Extension(const Model& model, const Members& seeds, float reach) {
  const Table<PlanePoint> points = FacilitiesInPlane(model);
  Members joined;
  for (const int fac : points.Indexes()) {
    const auto reaches = [&](int seed) { return static_cast<float>(Distance(points[fac], points[seed])) <= reach; };
    // Seeds are left out of the result, which is in record order and names a facility once however
    // many seeds reach it. Without seeds it is empty.
    if (std::ranges::find(seeds, fac) == seeds.end() && std::ranges::any_of(seeds, reaches)) joined.push_back(fac);
  }
  return joined;
}

// This and the readers below take the rings' entries, which the model does not keep.
std::expected<int, QString> ReadRingCount(const QString& text, int firstGroup) {
  const QString most = ShortText(kGroupSlots);
  const auto number = ParseNumber(text);
  if (!number) return std::unexpected("The number of rings must be a number between 1 and " + most);
  const auto count = UpToLastGroup(*number);
  if (!count) return std::unexpected(" The number of rings must be a positive number less than " + most);
  // Less 1 because the first ring fills the start group itself: 4 rings from group 3 end at group
  // 6.
  const int lastGroup = firstGroup + *count - 1;
  if (lastGroup <= kGroupSlots) return *count;
  return std::unexpected(
      QString("Your start group number is %1 and your end group number is %2.  Your last available group number is %3.")
          .arg(ShortText(firstGroup), ShortText(lastGroup), most));
}

std::expected<int, QString> ReadRingCentre(const Model& model, const QString& text) {
  if (const auto fac = TypedFacility(model, text)) return *fac;
  return std::unexpected(text + " is not a valid facility number ");
}

std::expected<float, QString> ReadRingInterval(const QString& text, int rings) {
  if (text.isEmpty()) return std::unexpected("You must input a interval or radius size");
  const auto interval = ParseTypedSingle(text);
  // The outermost bound must fit a single too, as RingsAround computes it in one: 1e38 alone fits,
  // but with 5 rings it makes 5e38 and is refused.
  if (!interval || !ToSingle(double{*interval} * rings))
    return std::unexpected("Ring interval or radius must be a nonzero number.");
  if (*interval <= 0) return std::unexpected("Ring interval or radius must be a positive number.");
  return *interval;
}

std::expected<float, QString> ReadExtensionReach(const QString& text) {
  const auto reach = ParseTypedSingle(text);
  if (!reach) return std::unexpected("Ring size must be a nonzero number.");
  // Zero alone is refused here. A negative reach is returned as typed, and Extension then finds
  // nothing, since no distance is below 0.
  if (*reach == 0) return std::unexpected("Ring size l must be a nonzero number.");
  return *reach;
}

std::expected<int, QString> ReadGroupToReplace(const QString& text) {
  // Text that is no number and a number outside the groups get different messages, so the two
  // tests stay apart.
  const auto number = ParseNumber(text);
  if (!number) return std::unexpected(text + " is not a valid facility group number.");
  if (const auto group = UpToLastGroup(*number)) return *group;
  return std::unexpected(text + " is an invalid facility group.  (1 to " + ShortText(kGroupSlots) + " valid.");
}

}  // namespace tarvo
