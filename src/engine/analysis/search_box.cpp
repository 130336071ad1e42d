#include "engine/analysis/search_box.h"

#include <algorithm>
#include <cmath>

#include "engine/base/number_text.h"

namespace tarvo {
namespace {

constexpr double kFarBorderShare = 0.6;  // The south and east edges move in by only this much of the border.
constexpr double kEdgeSlack = 1e-4;      // Of a step, so that rounding loses no site that lies on the edge.

// One direction of the box, from its north or west edge to the opposite one.
struct Axis {
  double nearEdge = 0, farEdge = 0;  // Of the market, in model coordinates.
  double miles = 0;

  double Count(double spacing, double border) const {
    const double room = miles - (1 + kFarBorderShare) * border;
    return std::floor(std::max(room, 0.0) / spacing + kEdgeSlack) + 1;
  }

  std::vector<float> Stops(double spacing, double border) const {
    std::vector<float> stops(static_cast<std::size_t>(Count(spacing, border)));
    for (int step = 0; float& stop : stops)
      stop = nearEdge + (farEdge - nearEdge) * (border + spacing * step++) / miles;
    return stops;
  }
};

}  // namespace

double MilesBetween(const ModelHeader& header, MapPoint from, MapPoint to) {
  const double distance = StraightDist(header, from, to);
  return header.InLatLong() ? distance : distance * header.MapScale * header.DistFactor;
}

std::expected<std::vector<MapPoint>, QString> SitesInSearchBox(const Model& model, float spacing, float border) {
  const ModelHeader& header = model.ModelHdr;
  const auto [west, east, south, north] = MapExtent(model);
  const double southernWidth = MilesBetween(header, {west, south}, {east, south});
  const double northernWidth = MilesBetween(header, {west, north}, {east, north});
  const Axis across{west, east, (southernWidth + northernWidth) / 2};
  const Axis down{north, south, MilesBetween(header, {west, north}, {west, south})};
  if (!(across.miles > 0 && down.miles > 0)) return std::unexpected(kNoLocationsText);
  if (across.Count(spacing, border) * down.Count(spacing, border) > kMostTestSites) {
    return std::unexpected("The search would try more than " + FixedText(kMostTestSites, 0, true) +
                           " sites.  Increase the spacing distance or the border exclusion distance.");
  }

  std::vector<MapPoint> sites;
  const std::vector<float> columns = across.Stops(spacing, border);
  for (const float y : down.Stops(spacing, border)) {
    for (const float x : columns) sites.push_back({x, y});
  }
  return sites;
}

}  // namespace tarvo
