/*
 * Opens the share, crossover and override windows in turn on town.bal and saves a picture of each,
 * with no expectation on what they show. Messages met on the way are printed at the end.
 */
#include "desktop/maps/share/share_commands.h"
#include "support/desktop/driver.h"
#include "support/desktop/picture_user.h"
#include "desktop/platform/forms.h"
namespace tarvo {
TEST(Shots, All) {
  Driver app([](Workspace& w) { BindShareMaps(w, CreateMapState(w)); });
  PictureUser map{app};
  // save() creates no folders, so /tmp/groups has to exist beforehand.
  auto shot = [&](QString n) { map.Shown().window()->grab().save("/tmp/groups/" + n + ".png"); };
  app.Open("town.bal");
  app.Run("mnuDisplayMktShr"); map.FitSmallScreen();
  app.Choose("cmbFac", 3); shot("ms1");
  app.Click("cmdLSOn", {[&](QDialog& d) { app.Type("txtGT_0","120"); app.Type("txtGT_1","105"); app.Type("txtGT_2","95"); d.grab().save("/tmp/groups/ls.png"); app.Click("cmdApply"); }});
  app.Click("optVolume"); shot("ms2");
  app.Choose("cmbSec", 60); shot("ms3");
  app.Click("cmdExit");
  app.Run("mnuDisplayCross"); map.FitSmallScreen();
  app.Choose("cmbFac1", 3); app.Choose("cmbFac2", 5); shot("co");
  app.Click("cmdExit");
  app.Run("mnuDisplayOver"); map.FitSmallScreen(); shot("ov");
  qDebug() << app.TakeMessages();
}
}
