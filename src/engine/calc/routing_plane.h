// The flat plane in which trips are routed, and the geometry of lines in it.
#pragma once

#include <cmath>
#include <optional>

#include "engine/calc/geography.h"

namespace tarvo {

// Miles east and north of the extent's south-west corner; with x, y coordinates the point itself.
struct PlanePoint {
  double x = 0, y = 0;
};

struct LineSegment {
  PlanePoint from, to;

  PlanePoint At(double fraction) const;
};

class RoutingPlane {
 public:
  RoutingPlane(const ModelHeader& header, const Extent& extent);

  PlanePoint operator()(MapPoint point) const;
  bool InLatLong() const { return inLatLong_; }

 private:
  bool inLatLong_;
  MapPoint corner_;
};

inline double SquaredDistance(PlanePoint a, PlanePoint b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
inline double Distance(PlanePoint a, PlanePoint b) { return std::sqrt(SquaredDistance(a, b)); }

// Positive on the right of the line, looking along it, and negative on its left.
double SideOf(const LineSegment& line, PlanePoint point);

inline constexpr float kParallelBand = 0.01f;

// Touching is not crossing, and lines whose determinant is within `parallelBand` of 0 count as parallel.
inline std::optional<PlanePoint> Cross(const LineSegment& trip, const LineSegment& bar,
                                       float parallelBand = kParallelBand) {
  const auto single = [](double value) -> double { return static_cast<float>(value); };
  const double dx = single(trip.to.x - trip.from.x), dy = single(trip.to.y - trip.from.y);
  const double bx = single(bar.to.x - bar.from.x), by = single(bar.to.y - bar.from.y);
  const double cx = single(bar.from.x - trip.from.x), cy = single(bar.from.y - trip.from.y);
  const double det = single(dy * bx - by * dx);
  if (std::abs(det) <= parallelBand) return {};
  const float alongTrip = (cy * bx - cx * by) / det;
  if (!(alongTrip > 0 && alongTrip < 1)) return {};
  const float alongBar = (cy * dx - dy * cx) / det;
  if (!(alongBar > 0 && alongBar < 1)) return {};
  return PlanePoint{trip.from.x + alongTrip * dx, trip.from.y + alongTrip * dy};
}

}  // namespace tarvo
