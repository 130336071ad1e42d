// The group window, open on a market small enough to keep in mind.
#pragma once

#include <QAction>

#include "desktop/maps/groups/group_commands.h"
#include "desktop/platform/spreadsheet/grid.h"
#include "desktop/platform/windows/forms.h"
#include "engine/maps/nodes.h"
#include "support/desktop/driver.h"
#include "support/desktop/picture_user.h"
#include "support/engine/market.h"

namespace tarvo {

class GroupTest : public testing::Test {
 protected:
  // Stores 1 to 5 stand at x = 10, 12 ... 18 on y = 10. Sectors 1 to 5 lie on x = 10 at y = 11, 13 ... 19, and
  // have 1,000 to 5,000 people.
  GroupTest() {
    Market market;
    for (const int n : OneTo(5)) {
      market.Store(float(8 + 2 * n), 10);
      market.Area(10, float(9 + 2 * n), std::int16_t(1000 * n));
    }
    market.FacilityGroups[1] = "1,2";
    market.SectorGroups[1] = "4-5";
    Open(market);
  }

  void Open(const Model& model) {
    app.Load(model);
    app.Run("mnuDisplayGroups");
    map.FitSmallScreen();
  }

  // Passes over the message about a group that is not defined.
  void Edit(GroupKind kind, int group) {
    app.Click(kind == GroupKind::Facilities ? "optFacil" : "optSector");
    app.Choose("CmbGrp", group);
    app.TakeMessages();
  }

  // The records whose nodes are hollow.
  Members Marked(GroupKind kind) {
    Members marked;
    const Table<QPointF> nodes = NodesOf(app.Data(), kind);
    for (const int record : nodes.Indexes())
      if (map.ColorAt(nodes[record]) == kWhite) marked.push_back(record);
    return marked;
  }

  // The definition, once it is seen to be the same in the slot and in the main window's grid.
  QString Stored(GroupKind kind, int group) {
    const QString slot = GroupsOf(app.Data(), kind)[group];
    const Page page = kind == GroupKind::Facilities ? Page::FacilityGroups : Page::SectorGroups;
    EXPECT_TRUE(app.Work().Grids().Store(page));
    EXPECT_EQ(app.Work().Grids().ViewOf(page)->Cells().Shown(group, 1), slot);
    return slot;
  }

  int ChosenNumber() { return app.Find<QComboBox>("CmbGrp").currentIndex(); }
  bool Offered(const QString& menu) { return app.Find<QAction>(menu).isEnabled(); }

  MapState* state = nullptr;
  Driver app{[this](Workspace& work) { BindGroupMaps(work, *(state = &CreateMapState(work))); }};
  PictureUser map{app};
};

}  // namespace tarvo
