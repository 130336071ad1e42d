// The square of the market that a map shows, and the ways of changing it.
// Points are in the model's coordinates: x is the longitude, y the latitude, and y grows upwards.
#pragma once

#include <QPointF>
#include <QString>
#include <expected>

#include "engine/model/model.h"

namespace tarvo {

inline constexpr float kNarrowestView = 0.1f;  // Miles.
inline constexpr int kRulerLines = 5;

struct MapView {
  float ViewLeft = 0, ViewTop = 0, ViewRight = 0, ViewBottom = 0;
  float MapWidth = 0;  // The side in miles, whatever the model's unit; 0 while nothing is framed.

  bool IsFramed() const { return MapWidth > 0; }
  float WidthInUnits(const ModelHeader& header) const { return MapWidth / header.DistFactor; }
  QPointF Centre() const { return At(0.5, 0.5); }

  // The point that lies these fractions of the side from the top-left corner.
  QPointF At(double across, double down) const;

  // A point on an edge is outside.
  bool Contains(float x, float y) const { return ViewLeft < x && x < ViewRight && ViewBottom < y && y < ViewTop; }

  bool operator==(const MapView&) const = default;
};

// The new view, or the message that refuses it.
using ViewChange = std::expected<MapView, QString>;

// Every location, with room on the east for the last keys.
ViewChange FullView(const Model& model);

// The surroundings of the full view. Street layers are clipped to it.
ViewChange FindMapBound(const Model& model);

// The square around a box given by any two opposite corners.
ViewChange ZoomToBox(const ModelHeader& header, QPointF corner, QPointF opposite);

// A quarter wider, about the same centre.
ViewChange ZoomOut(const MapView& view);

// `miles` across, about a node. The view must be framed.
ViewChange ZoomAbout(const MapView& view, QPointF centre, float miles);

// Moved so that the point `grabbed` appears where `dropped` did.
MapView Panned(const MapView& view, QPointF grabbed, QPointF dropped);

// Where ruler line 1 to kRulerLines from the left meets the one of that number from the top.
QPointF RulerCrossing(const MapView& view, int line);

// The distance grid has one strip per mile or kilometre.
int GridStrips(const MapView& view, const ModelHeader& header);

}  // namespace tarvo
