/*
 * Runs the export commands through the menu with scripted answers, and checks the messages shown
 * as well as the files left on disk. The fixture loads a market of one store and one area and puts
 * a file with known contents in the way, so that a test can tell whether an export overwrote it.
 */
#include "desktop/exchange/exchange.h"
#include "engine/base/files.h"
#include "engine/exchange/dbase_table.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class Exports : public testing::Test {
 protected:
  Exports() {
    Market market;
    market.Store(1, 1);
    market.Area(2, 2);
    app.Load(market);
    WriteFile(app.Path("old.dbf"), "precious");
  }

  Driver app{BindExchange};
};

TEST_F(Exports, TheTabFileReplacesWithoutAQuestion) {
  app.Run("mnuFExFacTab", {Enter(app.Path("old.dbf"))});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Facility tab file written to " + app.Path("old.dbf")));
  EXPECT_EQ(SplitLines(ReadTextFile(app.Path("old.dbf"))).size(), 2);
}

TEST_F(Exports, ATableIsAlwaysNewAndHasAShortName) {
  const Reply yes = Yes();
  // The answers are used in order. "ninechars" is one character over the limit of 8: No leads back
  // to the file dialog, and Yes shortens the name to ninechar.dbf.
  app.Run("mnuFExFaDbase", {Enter(app.Path("old.dbf")), yes, yes, Enter(app.Path("ninechars.x")), No(),
                            Enter(app.Path("ninechars.x")), yes});

  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(HasText("Replace?"), HasText("try again?"), HasText("8 characters"), HasText("8 characters"),
                          "The facility data has been written to " + app.Path("ninechar.dbf")));
  EXPECT_EQ(ReadFile(app.Path("old.dbf")), "precious");
  EXPECT_EQ(ReadDbaseTable(app.Path("ninechar.dbf")).records.size(), 1);

  app.Run("mnuFExFaDbase", {Enter(app.Path("bare"))});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Error trying to parse")));
}

}  // namespace
}  // namespace tarvo
