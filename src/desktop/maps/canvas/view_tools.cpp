/*
 * Turns the drags of the zoom and pan tools into view changes, which the window's ChangeView then
 * takes or refuses.
 */
#include "desktop/maps/canvas/view_tools.h"

#include "desktop/maps/canvas/map_window.h"

namespace tarvo {

void ZoomBoxTool::Finish(QPointF from, QPointF to) {
  SetOn(false);
  Host().ChangeView(ZoomToBox(Host().Data().ModelHdr, from, to));
}

void PanTool::Move(QPointF point) {
  // A live move is treated as a release at the current point.
  if (Host().Data().NumSec() < liveBelow_) Release(point);
}

void PanTool::Release(QPointF point) { Host().ChangeView(Panned(Host().State().View, grabbed_, point)); }

}  // namespace tarvo
