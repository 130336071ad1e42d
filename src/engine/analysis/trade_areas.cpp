/*
 * Draws a circle around each open facility and sums up what lies inside: sectors for the profile
 * and the lifestyle segments, other facilities for the competitors. One distance test serves both
 * kinds of record. The profile must come before the segments, whose percentages are of its current
 * population.
 */
#include "engine/analysis/trade_areas.h"

#include <algorithm>

#include "engine/analysis/report_volume.h"
#include "engine/analysis/selections.h"
#include "engine/calc/geography.h"
#include "engine/model/lifestyle.h"

namespace tarvo {
namespace {

std::vector<TradeArea::Segment> LeadingSegments(const Model& model, const Members& sectors, double population) {
  const SegmentScheme scheme(model.ModelHdr);
  // A circle without sectors, or whose sectors hold nobody, ends here, before the division by
  // population below.
  if (!scheme.WeightingOn() || population <= 0) return {};

  Table<int> people(scheme.Count());
  // Counts people, not sectors, so one sector of 900 outweighs three sectors of 100 in another
  // segment.
  for (const int sec : sectors) people[scheme.SegmentOf(model.Sectors[sec])] += model.Sectors[sec].CurPop;

  std::vector<TradeArea::Segment> segments;
  for (const int segment : scheme.Segments()) {
    if (people[segment] > 0) segments.push_back({scheme.LifestyleCode(segment), people[segment] * 100.0 / population});
  }
  // The sort is stable, so segments with equal percentages keep the scheme's order, which also
  // settles which of them survive the cut to kLeadingSegments.
  std::ranges::stable_sort(segments, std::greater(), &TradeArea::Segment::percent);
  if (segments.size() > kLeadingSegments) segments.resize(kLeadingSegments);
  return segments;
}

TradeArea TradeAreaOf(const Model& model, int fac, double radius) {
  const MapPoint centre = LocationOf(model.Facilities[fac]);
  const auto within = [&](const auto& record) {
    // The map scale turns the distance into the radius's unit: 4 at a scale of 0.5 is 2, which a
    // radius of 2 still takes in.
    return StraightDist(model.ModelHdr, centre, LocationOf(record)) * model.ModelHdr.MapScale <= radius;
  };

  Members sectors;
  for (const int sec : model.Sectors.Indexes()) {
    if (within(model.Sectors[sec])) sectors.push_back(sec);
  }
  TradeArea area{.fac = fac, .volume = ReportVolume(model, fac), .people = ProfileOf(model, sectors)};
  // The facility would pass its own distance test, so it is left out by index; another one at the
  // same spot still counts.
  for (const int other : OpenFacilities(model)) area.competitors += other != fac && within(model.Facilities[other]);
  area.leadingSegments = LeadingSegments(model, sectors, area.people.curPop);
  return area;
}

}  // namespace

std::vector<TradeArea> TradeAreas(const Model& model, const Members& facilities, double radius) {
  std::vector<TradeArea> areas;
  for (const int fac : facilities) {
    // A closed facility leaves no entry, so results must be matched by their `fac`, not by their
    // place in `facilities`.
    if (!model.FacClosed(fac)) areas.push_back(TradeAreaOf(model, fac, radius));
  }
  return areas;
}

}  // namespace tarvo
