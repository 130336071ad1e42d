// The program with its path window, on a market of a few nodes.
#pragma once

#include "desktop/maps/canvas/map_state.h"
#include "desktop/maps/path/path_commands.h"
#include "support/desktop/driver.h"
#include "support/desktop/picture_user.h"
#include "support/engine/market.h"

namespace tarvo {

using testing::ElementsAre;
using testing::IsEmpty;

class PathTest : public testing::Test {
 protected:
  // Stores 5, 7 and 9, and sectors of 1,000, 2,000 and 3,000 people in a row between them.
  PathTest() {
    BindPathMap(app.Work(), state);
    market.Store(10, 10).Key = 500;
    market.Store(30, 30).Key = 700;
    market.Store(14, 28, "Lone").Key = 900;
    for (const int sec : OneTo(3)) market.Area(float(10 + 5 * sec), 22, std::int16_t(1000 * sec));
  }

  void Open() {
    app.Load(market);
    app.Run("mnuDisplayPath");
    map.FitSmallScreen();
  }

  void Trace(const QString& facility, const QString& sector) {
    app.Type("txtFacil", facility);
    app.Key(Qt::Key_Return);
    app.Type("txtsector", sector);
    app.Key(Qt::Key_Return);
  }

  static QString Info(int label) { return Driver::Find<QLabel>("lblInfo_" + QString::number(label)).text(); }
  static double Cell(const QString& grid, int row, int col) { return Driver::Cells(grid).At(row, col).Number(); }

  Market market;
  Driver app;
  Model& model = app.Data();
  MapState& state = CreateMapState(app.Work());
  PictureUser map{app};
};

}  // namespace tarvo
