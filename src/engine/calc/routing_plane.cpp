/*
 * Places map points in the routing plane and works out positions relative to its lines.
 */
#include "engine/calc/routing_plane.h"

namespace tarvo {

PlanePoint LineSegment::At(double fraction) const {
  return {from.x + fraction * (to.x - from.x), from.y + fraction * (to.y - from.y)};
}

RoutingPlane::RoutingPlane(const ModelHeader& header, const Extent& extent)
    : inLatLong_(header.InLatLong()), corner_{extent.MinX, extent.MinY} {}

PlanePoint RoutingPlane::operator()(MapPoint point) const {
  if (!inLatLong_) return {point.x, point.y};
  // DirectDist gives a length, so the sign comes from the coordinates: a point west or south of
  // the corner turns negative. East is measured along the corner's own latitude.
  return {std::copysign(DirectDist(corner_.y, corner_.y, corner_.x, point.x), point.x - corner_.x),
          std::copysign(DirectDist(corner_.y, point.y, corner_.x, corner_.x), point.y - corner_.y)};
}

// For a line from (0, 0) to (0, 1), the point (1, 0) gives 1; points on the line give 0.
double SideOf(const LineSegment& line, PlanePoint point) {
  const auto [x1, y1] = line.from;
  const auto [x2, y2] = line.to;
  return (y2 - y1) * point.x + (x1 - x2) * point.y + x2 * y1 - y2 * x1;
}

}  // namespace tarvo
