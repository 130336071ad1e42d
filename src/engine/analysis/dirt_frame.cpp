#include "engine/analysis/dirt_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr int kMostGridLines = 40;

struct Range {
  double low, high;

  double Length() const { return high - low; }
  void Include(double value) { *this = {std::min(low, value), std::max(high, value)}; }
};

// The data's range with some room at each end, rounded. `steps` margins make up its length.
// The rounding of a graph's axis, not of a value of the model.
DirtAxis AxisAround(Range data, Range room, int steps, const std::vector<double>& dots) {
  const Range wanted{data.low - room.low, data.high + room.high};
  Range ends{RoundEven(wanted.low), RoundEven(wanted.high)};
  const auto isOffPicture = [&](double dot) {
    return dot < ends.low - ends.Length() / steps || dot > ends.high + ends.Length() / steps;
  };
  if (ends.Length() == 0 || std::ranges::any_of(dots, isOffPicture))
    ends = {std::floor(wanted.low), std::ceil(wanted.high)};
  if (ends.Length() == 0) ends = {ends.low - 1, ends.high + 1};
  return {.min = ends.low, .max = ends.high, .mid = (data.low + data.high) / 2, .step = ends.Length() / steps};
}

// A wild figure thins the grid out, to every second line or every thousandth.
std::vector<double> GridLines(double first, double last, double spacing) {
  spacing *= std::max(1.0, std::ceil((last - first) / spacing / kMostGridLines));
  std::vector<double> lines;
  for (int line = 0; line <= kMostGridLines && first + line * spacing <= last; ++line)
    lines.push_back(first + line * spacing);
  return lines;
}

// The graph's grid lines, not values of the model.
std::vector<double> DirtValueGrid(const DirtAxis& x) {
  const double width = x.max - x.min;
  if (width < 2) return GridLines(x.min, x.max, 1);
  return GridLines(x.min + 1, x.max - 1, width > 36 ? RoundEven(width / 10) : width > 12 ? 2 : 1);
}

}  // namespace

DirtFrame ScaleDirtValue(const std::vector<DirtPoint>& points) {
  // Both start inside out. No axis begins above its low here, nor ends below 0.
  Range x{4000, 0}, y{100, 0};
  std::vector<double> dotsX, dotsY;
  for (const DirtPoint& point : points) {
    y.Include(point.DVOperations);
    if (!point.HasDot()) continue;
    x.Include(point.DVValue);
    dotsX.push_back(point.DVValue);
    dotsY.push_back(point.DVOperations);
  }
  DirtFrame frame{AxisAround(x, {x.Length() / 50, x.Length() / 25}, 8, dotsX),
                  AxisAround(y, {y.Length() / 20, y.Length() / 20}, 12, dotsY)};
  frame.x.gridLines = DirtValueGrid(frame.x);
  frame.y.gridLines = GridLines(frame.y.min + 1, frame.y.max - 1, 100);
  return frame;
}

}  // namespace tarvo
