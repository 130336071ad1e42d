/*
 * Walks the group window through a few states of the sample market and saves pictures of it for a
 * person to look at; nothing is checked.
 */
#include "desktop/maps/groups/group_commands.h"
#include "support/desktop/driver.h"
#include "support/desktop/picture_user.h"
#include "desktop/platform/forms.h"
namespace tarvo {
TEST(Shots, All) {
  Driver app([](Workspace& w) { BindGroupMaps(w, CreateMapState(w)); });
  PictureUser map{app};
  // Saving a picture does not create the folder, so /tmp/groups has to exist beforehand.
  auto shot = [&](QString n) { map.Shown().window()->grab().save("/tmp/groups/" + n + ".png"); };
  app.Open("town.bal");
  app.Run("mnuDisplayGroups"); map.FitSmallScreen();
  app.Choose("CmbGrp", 1); app.Click("cmdAddItem"); app.Run("mnuDisPFCurve"); shot("g1");
  app.Click("optSector", {Press(QMessageBox::No)}); app.Choose("CmbGrp", 9);
  app.Click("cmdRing", {[&](QDialog& d) { app.Type("txtFacil","3"); app.Type("txtRingCnt","2"); app.Type("txtInterval","1.5"); d.grab().save("/tmp/groups/ring.png"); app.Click("cmdOK"); }});
  app.Run("mnuDisPSgrowth"); app.Click("cmdSecMK"); shot("g2");
  qDebug() << app.TakeMessages();
}
}
