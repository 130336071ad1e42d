// Straight distances, compass directions and the box around everything that has a location.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// In model coordinates: x is the longitude and y the latitude, or both are plane units.
struct MapPoint {
  double x = 0, y = 0;

  bool operator==(const MapPoint&) const = default;
};

inline MapPoint LocationOf(const Facility& facility) { return {facility.Long, facility.Lat}; }
inline MapPoint LocationOf(const Sector& sector) { return {sector.Lon, sector.Lat}; }

// Until it has taken a point, its minima lie above its maxima.
struct Extent {
  float MinX = 100000000.0f, MaxX = -9999999.0f;
  float MinY = 100000000.0f, MaxY = -9999999.0f;

  void Take(float x, float y);
  double Width() const { return double{MaxX} - MinX; }
  double Height() const { return double{MaxY} - MinY; }

  bool operator==(const Extent&) const = default;
};

// Around the facilities, the sectors, the barriers' ends and crosspoints, and the sister bars that are built.
Extent MapExtent(const Model& model);

// Refuses an extent without room in it.
inline const QString kNoLocationsText = QStringLiteral(
    "Model does not have valid location information. There must be at least two different locations in order "
    "to draw a map.  Complete location information for facilities and sectors before requesting display.");

// Statute miles between two places given in degrees; 0 when their mean latitude lies beyond a pole.
double DirectDist(double lat1, double lat2, double lon1, double lon2);

// Says so, once, when the model has latitudes that DirectDist cannot measure.
bool CheckLatitudes(const Model& model, Feedback& feedback);

// In miles or plane units: MapScale turns it into the model's distance unit.
double StraightDist(const ModelHeader& header, MapPoint from, MapPoint to);

struct Bearing {
  double distance = 0;  // In the model's distance unit.
  QString direction;    // "N ", "NE ", "E "... each with its blank.
};

// Where `to` lies as seen from `from`.
Bearing CompassDir(const ModelHeader& header, MapPoint from, MapPoint to);

}  // namespace tarvo
