/*
 * Groups sectors by segment and derives figures for each group. SectorsBySegment does the
 * grouping, and DemographicsBySegment turns every group into a profile through ProfileOf.
 */
#include "engine/analysis/segments.h"

#include <algorithm>

#include "engine/analysis/selections.h"
#include "engine/base/numbers.h"
#include "engine/model/lifestyle.h"

namespace tarvo {
namespace {

SegmentProfile ProfileOf(const Model& model, const SegmentSectors& group) {
  SegmentProfile profile{ProfileOf(model, group.sectors), group.segment};
  double households = 0;
  for (const int sec : group.sectors) {
    const AreaProfile part = ProfileOf(model.Sectors[sec]);
    // Households are counted sector by sector. The floor of 1 makes 500 people with a household
    // size of 0 count as 500 households instead of dividing by 0.
    households += part.curPop / std::max(part.householdSize, 1.0);
  }
  profile.households = households;
  profile.householdSize = Ratio(profile.curPop, households);
  profile.income = IncomeByCurPop(model, group.sectors);
  return profile;
}

}  // namespace

Segmentation SectorsBySegment(const Model& model, const Members& sectors) {
  const SegmentScheme scheme(model.ModelHdr);
  Table<Members> members(scheme.Count());
  for (const int sec : sectors) members[scheme.SegmentOf(model.Sectors[sec])].push_back(sec);

  Segmentation groups;
  // The scheme's order decides the order of the groups, while the sectors within one keep the
  // order of the list passed in.
  for (const int segment : scheme.Segments()) {
    if (!members[segment].empty()) groups.push_back({segment, std::move(members[segment])});
  }
  return groups;
}

Segmentation SectorsBySegment(const Model& model) { return SectorsBySegment(model, AllSectors(model)); }

std::vector<SegmentProfile> DemographicsBySegment(const Model& model) {
  std::vector<SegmentProfile> profiles;
  for (const SegmentSectors& group : SectorsBySegment(model)) {
    // PerCapita divides by curPop without a check, so a group without people must be dropped here.
    if (const SegmentProfile profile = ProfileOf(model, group); profile.curPop > 0) profiles.push_back(profile);
  }
  return profiles;
}

// Values 4 and 8 in sectors of 300 and 100 people give a sum of 12, an average of 6 and a weighted
// average of 2000 / 400 = 5.
double Aggregate(const Model& model, const Members& sectors, const Table<float>& values, Aggregation rule) {
  double sum = 0, weights = 0;
  for (const int sec : sectors) {
    const double weight = rule == Aggregation::WeightedByCurPop ? model.Sectors[sec].CurPop : 1;
    sum += values[sec] * weight;
    weights += weight;
  }
  return rule == Aggregation::Sum ? sum : Ratio(sum, weights);
}

}  // namespace tarvo
