/*
 * Attaches the program's features to the workspace by calling their bind functions in turn. The
 * path, share and group maps are bound with one shared MapState, taken by reference, so
 * CreateMapState must run before any of them; the other features need only the workspace.
 */
#include "desktop/features/features.h"

#include "desktop/exchange/exchange.h"
#include "desktop/graphs/graph_commands.h"
#include "desktop/maps/canvas/map_state.h"
#include "desktop/maps/groups/group_commands.h"
#include "desktop/maps/path/path_commands.h"
#include "desktop/maps/share/share_commands.h"
#include "desktop/reports/facility/facility_commands.h"
#include "desktop/reports/frame/frame_commands.h"
#include "desktop/reports/lifestyle/lifestyle_commands.h"
#include "desktop/reports/market/market_commands.h"
#include "desktop/reports/single/single_commands.h"
#include "desktop/reportwriter/report_writer.h"

namespace tarvo {

void BindFeatures(Workspace& work) {
  BindExchange(work);
  BindFrameReports(work);
  BindFacilityReports(work);
  BindMarketReports(work);
  BindSingleReports(work);
  BindLifestyle(work);
  BindGraphs(work);
  BindReportWriter(work);

  MapState& maps = CreateMapState(work);
  BindPathMap(work, maps);
  BindShareMaps(work, maps);
  BindGroupMaps(work, maps);
}

}  // namespace tarvo
