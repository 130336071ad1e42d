// The program with the plainest of map windows, on a market of a few nodes.
#pragma once

#include "desktop/maps/canvas/map_window.h"
#include "support/desktop/driver.h"
#include "support/desktop/picture_user.h"
#include "support/engine/market.h"

namespace tarvo {

class PlainMapWindow : public MapWindow {
 public:
  PlainMapWindow(Workspace& work, MapState& state) : MapWindow("FrmPlain", work, state) {
    SetToolColumn({.middle = {kStretch}, .foot = {MapFunctions()}});
  }

  using MapWindow::SetTools;

  bool mayLeave = true;

 private:
  bool ReadyToLeave() override { return mayLeave; }
};

class MapTest : public testing::Test {
 protected:
  // Two stores of one chain, a lone one and a closed one, and sectors of 1,000, 2,000 and 3,000 people.
  // The full view is 22.05 miles wide, from x = 9.475.
  MapTest() {
    Market market;
    market.Store(10, 10);
    market.Store(30, 30);
    market.Store(14, 28, "Lone");
    market.Store(28, 12, "Gone").Closed = true;
    for (const int sec : OneTo(3)) market.Area(float(10 + 5 * sec), 19, std::int16_t(1000 * sec));
    app.Load(market);
  }

  void Open(bool withModMap = false) {
    ASSERT_TRUE(window.Open(withModMap));
    map.FitSmallScreen();
  }

  Rgb SectorColor(int sec) { return map.ColorAt(NodeOf(app.Data().Sectors[sec])); }
  Rgb FacilityColor(int fac) { return map.ColorAt(NodeOf(app.Data().Facilities[fac])); }

  Driver app;
  MapState& state = CreateMapState(app.Work());
  PlainMapWindow& window = *new PlainMapWindow(app.Work(), state);
  PictureUser map{app};
};

}  // namespace tarvo
