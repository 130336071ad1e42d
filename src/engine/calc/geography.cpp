/*
 * Measures straight distances either on a table of degree lengths or in plane units, as the
 * header's coordinate mode decides. DirectDist treats the area between two places as flat at their
 * mean latitude, StraightDist picks the formula, and CompassDir uses it three times to get a
 * distance and a direction. MapExtent gathers the located items into one box, from which
 * CheckLatitudes can judge all latitudes at once.
 */
#include "engine/calc/geography.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvo {
namespace {

constexpr double kPole = 90;
constexpr double kBandDegrees = 5;

struct DegreeMiles {
  double north, east;
};

// The length of one degree on the Clarke 1866 spheroid, at every fifth degree of latitude.
constexpr std::array<DegreeMiles, 19> kDegreeMiles{{
    {68.703, 69.172}, {68.709, 68.910}, {68.724, 68.128}, {68.750, 66.830}, {68.785, 65.026},
    {68.828, 62.729}, {68.878, 59.955}, {68.934, 56.725}, {68.993, 53.063}, {69.053, 48.994},
    {69.114, 44.551}, {69.174, 39.765}, {69.229, 34.674}, {69.280, 29.314}, {69.324, 23.729},
    {69.359, 17.959}, {69.385, 12.051}, {69.401, 6.049},  {69.406, 0.000},
}};

// A latitude between two bands belongs to the lower one.
DegreeMiles DegreeMilesAt(double latitude) {
  // Expects 0 to 90. Rounding up and subtracting 1 keeps `band + 1` inside the table: 90 uses
  // bands 17 and 18 with a fraction of 1. A latitude of 42 lies 0.4 of the way from band 8 to 9,
  // so a degree east is about 51.4 miles.
  const int band = std::max(0, static_cast<int>(std::ceil(latitude / kBandDegrees)) - 1);
  const double fraction = (latitude - kBandDegrees * band) / kBandDegrees;
  const DegreeMiles low = kDegreeMiles[band];
  const DegreeMiles high = kDegreeMiles[band + 1];
  return {low.north - (low.north - high.north) * fraction, low.east - (low.east - high.east) * fraction};
}

double Length(double east, double north) { return std::sqrt(east * east + north * north); }

// A pure direction needs one leg more than 2.4144 times the other. Legs of 1 east and 3 north give
// N, while 1 and 2 give NE.
QString DirectionText(double east, double north) {
  constexpr double kSteep = 2.4144;  // About the tangent of 67.5 degrees.
  const QString northOrSouth = north > 0 ? "N" : "S";
  const QString eastOrWest = east > 0 ? "E" : "W";
  if (std::abs(east) * kSteep < std::abs(north)) return northOrSouth + u' ';
  if (std::abs(north) * kSteep >= std::abs(east)) return northOrSouth + eastOrWest + u' ';
  return eastOrWest + u' ';
}

}  // namespace

// Tests both sides for every point, because the first one has to replace the minimum and the
// maximum alike.
void Extent::Take(float x, float y) {
  MinX = std::min(MinX, x);
  MaxX = std::max(MaxX, x);
  MinY = std::min(MinY, y);
  MaxY = std::max(MaxY, y);
}

Extent MapExtent(const Model& model) {
  Extent extent;
  for (const Facility& facility : model.Facilities) extent.Take(facility.Long, facility.Lat);
  for (const SisterPair& pair : model.SisterPairs) {
    const Barrier& bar = pair.SisterBarrier;
    // An end with either coordinate at 0 counts as not placed, and each end is judged by itself.
    // The other items are taken as they stand.
    if (bar.Lon1 != 0 && bar.Lat1 != 0) extent.Take(bar.Lon1, bar.Lat1);
    if (bar.Lon2 != 0 && bar.Lat2 != 0) extent.Take(bar.Lon2, bar.Lat2);
  }
  for (const Barrier& barrier : model.Barriers) {
    extent.Take(barrier.Lon1, barrier.Lat1);
    extent.Take(barrier.Lon2, barrier.Lat2);
    for (const int point : OneTo(barrier.NumXpts)) extent.Take(barrier.XptLon[point], barrier.XptLat[point]);
  }
  for (const Sector& sector : model.Sectors) extent.Take(sector.Lon, sector.Lat);
  return extent;
}

double DirectDist(double lat1, double lat2, double lon1, double lon2) {
  const double meanLatitude = std::abs((lat1 + lat2) / 2);
  // Keeps the table lookup in range, and the negated test also turns a latitude that is not a
  // number into 0. The absolute value lets the southern half use the same table.
  if (!(meanLatitude <= kPole)) return 0;
  const DegreeMiles miles = DegreeMilesAt(meanLatitude);
  return Length(miles.east * (lon1 - lon2), miles.north * (lat1 - lat2));
}

bool CheckLatitudes(const Model& model, Feedback& feedback) {
  const Extent extent = MapExtent(model);
  // Plane units pass untested. So does a model without locations, since its untouched box
  // satisfies both comparisons.
  if (!model.ModelHdr.InLatLong() || (extent.MinY >= -kPole && extent.MaxY <= kPole)) return true;
  feedback.Message(" latitudes must be less than 90 - check input");
  return false;
}

double StraightDist(const ModelHeader& header, MapPoint from, MapPoint to) {
  // DirectDist takes both latitudes first and then both longitudes, so y goes before x here.
  return header.InLatLong() ? DirectDist(from.y, to.y, from.x, to.x) : Length(from.x - to.x, from.y - to.y);
}

Bearing CompassDir(const ModelHeader& header, MapPoint from, MapPoint to) {
  // The legs are measured to the corner points that share one coordinate with `from`. Distances
  // carry no sign, so each leg takes its own from the difference in coordinates.
  const auto scaled = [&](MapPoint end) { return StraightDist(header, from, end) * header.MapScale; };
  const double east = std::copysign(scaled({to.x, from.y}), to.x - from.x);
  const double north = std::copysign(scaled({from.x, to.y}), to.y - from.y);
  return {scaled(to), DirectionText(east, north)};
}

}  // namespace tarvo
