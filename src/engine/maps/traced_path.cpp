/*
 * Routes one pair afresh and turns the path into lines with printed lengths.
 */
#include "engine/maps/traced_path.h"

#include "engine/calc/router.h"
#include "engine/maps/map_text.h"
#include "engine/maps/nodes.h"

namespace tarvo {

TracedPath TracePath(const Model& model, int fac, int sec) {
  const Path path = Router(model).PathDist(fac, sec);
  TracedPath traced{.distance = MapNumberText(path.distance * model.ModelHdr.MapScale, u"##0.00#")};
  // Each leg joins two neighbouring points, so there must be one more point than legs.
  for (std::size_t leg = 0; leg < path.PathLegs.size(); ++leg)
    traced.legs.push_back({{AsPoint(path.PathPoints[leg]), AsPoint(path.PathPoints[leg + 1])},
                           MapNumberText(path.PathLegs[leg], u"0.##")});
  return traced;
}

}  // namespace tarvo
