/*
 * Computes the square that a map shows, in coordinates and in miles. A new frame is measured in
 * miles by Measure, then widened to a square by SquareAround; zooming from an existing view goes
 * through Rescaled, which takes the coordinates per mile from that view. Both end in ViewAbout.
 * Requests that cannot be met come back as a message and leave the old view to the caller.
 */
#include "engine/maps/map_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/calc/geography.h"

namespace tarvo {
namespace {

constexpr double kEastMargin = 0.05;
constexpr double kFullViewFactor = 1.05;
constexpr double kBoundFactor = 1.35;
constexpr float kZoomOutFactor = 1.25f;
constexpr int kWidestZoomOut = 100;
constexpr int kWidestNodeZoom = 20;

// A rectangle of coordinates with its size in miles.
struct MeasuredBox {
  double left, bottom, right, top;
  double width = 0, height = 0;

  double Side() const { return std::max(width, height); }
};

// In degrees, the top and bottom edges of a box differ in length because meridians converge, so
// the width is the mean of the two. Plane coordinates only need scaling to miles.
MeasuredBox Measure(const ModelHeader& header, double left, double bottom, double right, double top) {
  MeasuredBox box{left, bottom, right, top};
  if (header.InLatLong()) {
    box.width = (DirectDist(bottom, bottom, left, right) + DirectDist(top, top, left, right)) / 2;
    box.height = DirectDist(top, bottom, left, left);
  } else {
    box.width = (right - left) * header.MapScale * header.DistFactor;
    box.height = (top - bottom) * header.MapScale * header.DistFactor;
  }
  return box;
}

// The view is square in miles but seldom in coordinates, hence a scale for each axis. 10 miles at
// 0.02 and 0.015 per mile reach 0.1 to either side and 0.075 up and down.
MapView ViewAbout(QPointF centre, double miles, double xPerMile, double yPerMile) {
  const double halfX = miles / 2 * xPerMile;
  const double halfY = miles / 2 * yPerMile;
  return {.ViewLeft = static_cast<float>(centre.x() - halfX),
          .ViewTop = static_cast<float>(centre.y() + halfY),
          .ViewRight = static_cast<float>(centre.x() + halfX),
          .ViewBottom = static_cast<float>(centre.y() - halfY),
          .MapWidth = static_cast<float>(miles)};
}

// A box that is flat along one axis takes the other axis's scale for it.
MapView SquareAround(const MeasuredBox& box, double miles) {
  const double xPerMile = Ratio(box.right - box.left, box.width);
  const double yPerMile = Ratio(box.top - box.bottom, box.height);
  // Locations on a single meridian have no width, so x borrows the scale of y, and the other way
  // round.
  return ViewAbout({(box.left + box.right) / 2, (box.bottom + box.top) / 2}, miles, xPerMile > 0 ? xPerMile : yPerMile,
                   yPerMile > 0 ? yPerMile : xPerMile);
}

ViewChange FrameLocations(const Model& model, double factor) {
  const Extent extent = MapExtent(model);
  // The margin widens only the east side, which also moves the centre: an extent from 0 to 10 is
  // framed as 0 to 10.5, about 5.25.
  const float right = static_cast<float>(extent.MaxX + kEastMargin * extent.Width());
  const MeasuredBox box = Measure(model.ModelHdr, extent.MinX, extent.MinY, right, extent.MaxY);
  // Phrased as a negation so that a side that is NaN is refused along with 0 and infinity. A
  // single location has side 0 and is refused too.
  if (!(box.Side() > 0 && std::isfinite(box.Side()))) return std::unexpected(kNoLocationsText);
  return SquareAround(box, factor * box.Side());
}

ViewChange Rescaled(const MapView& view, QPointF centre, float miles, int widest) {
  // The negation refuses NaN as well. ZoomOut on an unframed view asks for 0 miles and is stopped
  // here, before the division by MapWidth.
  if (!(miles >= kNarrowestView && miles <= static_cast<float>(widest)))
    return std::unexpected(QString(" The width of the map must be between .1 and %1.").arg(widest));
  return ViewAbout(centre, miles, (static_cast<double>(view.ViewRight) - view.ViewLeft) / view.MapWidth,
                   (static_cast<double>(view.ViewTop) - view.ViewBottom) / view.MapWidth);
}

}  // namespace

// `down` runs against y, so it goes from ViewTop towards ViewBottom.
QPointF MapView::At(double across, double down) const {
  return {std::lerp(static_cast<double>(ViewLeft), static_cast<double>(ViewRight), across),
          std::lerp(static_cast<double>(ViewTop), static_cast<double>(ViewBottom), down)};
}

ViewChange FullView(const Model& model) { return FrameLocations(model, kFullViewFactor); }

ViewChange FindMapBound(const Model& model) { return FrameLocations(model, kBoundFactor); }

ViewChange ZoomToBox(const ModelHeader& header, QPointF corner, QPointF opposite) {
  // Sorting the corners lets the box be dragged in any direction.
  const MeasuredBox box = Measure(header, std::min(corner.x(), opposite.x()), std::min(corner.y(), opposite.y()),
                                  std::max(corner.x(), opposite.x()), std::max(corner.y(), opposite.y()));
  if (box.width == 0 || box.height == 0)
    return std::unexpected(
        "Model does not have valid location information for the zoom. You must press the left mouse button down and "
        "move it over the picture and release it after clicking the zoom button");
  // The longer side counts, so a box of 0.05 by 0.3 miles is accepted and shown 0.3 miles square.
  if (static_cast<float>(box.Side()) < kNarrowestView)
    return std::unexpected("Zoom request is smaller than the minimum allowable map size (.1 mile square) ");
  return SquareAround(box, box.Side());
}

ViewChange ZoomOut(const MapView& view) {
  // A view of 80 miles grows to exactly 100 and is allowed; anything wider than 80 is refused, not
  // cut to the limit.
  return Rescaled(view, view.Centre(), view.MapWidth * kZoomOutFactor, kWidestZoomOut);
}

ViewChange ZoomAbout(const MapView& view, QPointF centre, float miles) {
  return Rescaled(view, centre, miles, kWidestNodeZoom);
}

MapView Panned(const MapView& view, QPointF grabbed, QPointF dropped) {
  // The view moves against the drag. Grabbing x = 3 and dropping it at 5 shifts the edges by -2,
  // so 3 appears where 5 was. The width in miles is carried over without measuring again.
  const QPointF shift = grabbed - dropped;
  return {.ViewLeft = static_cast<float>(view.ViewLeft + shift.x()),
          .ViewTop = static_cast<float>(view.ViewTop + shift.y()),
          .ViewRight = static_cast<float>(view.ViewRight + shift.x()),
          .ViewBottom = static_cast<float>(view.ViewBottom + shift.y()),
          .MapWidth = view.MapWidth};
}

QPointF RulerCrossing(const MapView& view, int line) {
  const double fraction = line / (kRulerLines + 1.0);
  return view.At(fraction, fraction);
}

// A count of strips to draw.
int GridStrips(const MapView& view, const ModelHeader& header) { return ClampToInt32(view.WidthInUnits(header)); }

}  // namespace tarvo
