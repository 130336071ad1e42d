/*
 * Runs the import commands in the live program and checks the model afterwards, the list of
 * entries that an import cannot take, and the messages. A map-link text file goes in through one
 * command and one file dialog. A dBase table opens the window frmDB first, where a template loaded
 * with cmdLoadT pairs its fields with those of the model and cmdUpdate carries out the import. The
 * replies handed to Run and Click answer the dialogs in the order in which they appear, so that
 * order is part of what is tested.
 */
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include "desktop/exchange/exchange.h"

#include "desktop/grids/keyed_grid.h"
#include "engine/base/files.h"
#include "engine/exchange/dbase_table.h"
#include "engine/model/model_file.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// No model is loaded at the start, so that an import can be tried as the very first command. A
// test that needs sectors calls LoadTwoSectors, opens a sample or imports them itself.
class Imports : public testing::Test {
 protected:
  Reply SampleFile(const QString& name) const { return Enter(app.Sample("import/" + name)); }

  // Finds the first row whose column 1 holds `name` and sends a mouse click to the middle of that
  // cell. Returning the click leaves the function before the failure at its end, which is reached
  // only when no row matches.
  void ClickRow(const QString& list, const QString& name) {
    app.Focus(list);
    auto& grid = app.Find<Grid>(list);
    for (const int row : OneTo(grid.Cells().Rows())) {
      if (grid.Cells().Text(row, 1) != name) continue;
      const QModelIndex cell = grid.IndexOf({row, 1});
      // The rectangle of a cell is given in viewport coordinates, so the row has to be scrolled in
      // first; the click would otherwise fall outside the visible part.
      grid.scrollTo(cell);
      return QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    }
    ADD_FAILURE() << "No row " << name.toStdString();
  }

  // Opens a sector table and pairs its fields: a key, two coordinates and a population.
  void OpenSectors(const Table<Table<QString>>& records) {
    DbaseTable table{.records = records};
    for (const char* name : {"KEY", "X", "Y", "POP"}) table.fields.Append({name, DbaseType::Number, 10, 2});
    WriteDbaseTable(app.Path("new.dbf"), table);
    // A template has one line for each field, in the order of the table, with the number of the
    // model's field that it goes to: KEY to 1, X to 31, Y to 32 and POP to 4.
    WriteLines(app.Path("new.sit"), {"1", "31", "32", "4"});
    // The window is left open with its fields paired. The caller presses cmdUpdate, because only
    // the caller knows which dialogs the records will raise.
    app.Run("mnuFImpSecDB3", {Enter(app.Path("new.dbf"))});
    app.Click("cmdLoadT", {Enter(app.Path("new.sit"))});
  }

  // Keys are held in hundredths, so 1200 is the key 12.00 of a file. The maximum of 3 leaves room
  // for a single new sector; a second one brings up the question about the maximum.
  void LoadTwoSectors(Mode mode = Mode::Balance) {
    Market market;
    market.ModelMode = mode;
    market.ModelHdr.MaxSec = 3;
    market.Store(1, 1);
    market.Area(1, 2);
    market.Area(2, 2).Key = 1200;
    app.Load(market);
  }

  // The pairs keep the order of the sectors, so a comparison also checks where a new record was
  // inserted, not just that it arrived.
  std::vector<std::pair<MapKey, int>> Populations() {
    std::vector<std::pair<MapKey, int>> populations;
    for (const Sector& sector : app.Data().Sectors) populations.emplace_back(sector.Key, sector.BasePop);
    return populations;
  }

  // Answers the list of what an import cannot take as it stands, after noting it in `shown` and its heading in
  // `listHeading`.
  Reply ListAnswered(QStringList& shown, const QString& button = "cmdGoOn") {
    // The reply keeps references to the fixture and to `shown`, so both must outlive the Run or
    // Click that it is given to. `button` is copied, since the argument may be a temporary.
    return [this, &shown, button](QDialog& list) {
      EXPECT_EQ(list.objectName(), "frmImportList");
      shown = list.findChild<QPlainTextEdit*>("txtImportList")->toPlainText().split(u'\n');
      listHeading = list.findChild<QLabel*>("lblImportList")->text();
      list.findChild<QPushButton*>(button)->click();
    };
  }

  Driver app{BindExchange};
  // Overwritten by each reply from ListAnswered, so it belongs to the latest list alone.
  QString listHeading;
};

TEST_F(Imports, MapLinkFilesBuildAMarketFromNothing) {
  // No reply is passed, since without sectors the command ends in a message before it asks for a
  // file.
  app.Run("mnuFImpTAMaplink");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("until after the sector information")));

  app.Run("mnuFImpSecMapLink", {SampleFile("sectors.txt")});
  EXPECT_TRUE(app.Work().ModelLoaded());
  // Sectors alone make a loaded model, but not yet one that can be exported.
  EXPECT_FALSE(app.Find<QAction>("mnuFexport").isEnabled());
  app.Run("mnuFImpTAMaplink", {SampleFile("tradearea.txt")});
  app.Run("mnuFImpFacMapLink", {SampleFile("facilities.txt")});
  app.Run("mnuFImpBarmapInfo", {SampleFile("barriers.txt")});

  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_TRUE(app.Find<QAction>("mnuFexport").isEnabled());
  EXPECT_EQ(app.Cells("spsector1").Rows(), 20);
  EXPECT_EQ(app.Cells("spsector1").Number(1, 16), 52900);
  EXPECT_EQ(app.Cells("spfacil1").Text(3, 2), "Café Pharmacie");
  EXPECT_EQ(app.Cells("spbarr").Rows(), 2);

  // Three imports that must change nothing: a cancelled file dialog, a text file with the wrong
  // layout, and a text file offered as a dBase table. The first is silent and the other two give
  // one message each.
  const Model before = app.Data();
  app.Run("mnuFImpSecMapLink", {Cancel()});
  app.Run("mnuFImpFacMapLink", {SampleFile("barriers.txt")});
  app.Run("mnuFImpSecDB3", {SampleFile("sectors.txt")});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Sub ReadFacML"), HasText("problem reading the data base")));
  EXPECT_FALSE(app.IsShown("frmDB"));
  EXPECT_TRUE(app.Data() == before);

  // The map-link files bring the census alone; a table adds the populations to the same sectors.
  app.Run("mnuFImpTADB3", {SampleFile("sectors.dbf")});
  app.Click("cmdLoadT", {SampleFile("sectors.sit")});
  app.Click("cmdUpdate");
  // The count stays at 20 because the records went to the sectors with the same keys instead of
  // being appended, and the income read from the map-link file is still there.
  EXPECT_EQ(app.Data().NumSec(), 20);
  EXPECT_EQ(app.Data().Sectors[1].Demographics.MedHHInc, 52900);
  EXPECT_TRUE(app.Work().EnsureMktCalc());
}

// Every import lists what it cannot take as it stands before it changes anything, and a cancel there changes nothing.
TEST_F(Imports, EachImportListsWhatItCannotTakeAndACancelChangesNothing) {
  // The 20 sample sectors give the later imports a market to work on, and give each cancelled one
  // something that it could damage.
  app.Run("mnuFImpSecMapLink", {SampleFile("sectors.txt")});
  WriteFile(app.Path("sectors.txt"), "1\t1\t1\t1\t1\t1\t1\r\n1\t2\t2\t1\t1\t1\t1\r\n");
  WriteFile(app.Path("facilities.txt"), "1\tQuillfern Drug Stores West\t1\t1\r\n");
  WriteFile(app.Path("barriers.txt"), "BARRIERS\r\n1.5,1,1,2,2\r\n");
  const QStringList tradeArea = SplitLines(ReadTextFile(app.Sample("import/tradearea.txt")));
  WriteLines(app.Path("tradearea.txt"), tradeArea.first(6) << tradeArea[6].left(99) + "  188.8");
  DbaseTable table{.records = {{"1.004", "5"}}};
  // Three decimals let the field hold 1.004 as written. With two the key would not reach the
  // import in the form that it has to refuse.
  for (const char* name : {"KEY", "POP"}) table.fields.Append({name, DbaseType::Number, 10, 3});
  WriteDbaseTable(app.Path("new.dbf"), table);
  WriteLines(app.Path("new.sit"), {"1", "4"});

  const struct {
    const char* command;
    const char* file;
    const char* note;
    const char* refused = nullptr;  // What the grid's store will refuse of the record that the import takes.
  } imports[] = {
      {"mnuFImpSecMapLink", "sectors.txt", "Line 2, key: 1 is given twice: line 1 has it too.  The line is left out."},
      {"mnuFImpFacMapLink", "facilities.txt",
       "Line 1, name: 'Quillfern Drug Stores West' would be cut to 16 characters",
       "Line 1: Zero curve is not allowed - please change.  zero size is not allowed - please change.  The line is "
       "taken, to be changed in the grid."},
      {"mnuFImpBarmapInfo", "barriers.txt",
       "Barrier 1, key: 1.5 cannot be taken.  A key of this file is a whole number.  The barrier is left out."},
      {"mnuFImpTAMaplink", "tradearea.txt",
       "Line 7, % White: 188.8 cannot be taken.  Enter a number from 0 to 100, with at most 1 decimal.  The line is "
       "left out."},
      {"mnuFImpSecDB3", "new.dbf",
       "Row 1, key: 1.004 cannot be taken.  Enter a number from 0 to 99,999.99, with at most 2 decimals.  The row is "
       "left out."},
  };
  for (const auto& [command, file, note, refused] : imports) {
    SCOPED_TRACE(command);
    // Taken afresh in each round, so that a change is blamed on the command that made it and not
    // on the ones after it.
    const Model before = app.Data();
    QStringList shown;
    // A text file is imported by the command itself, so the list is its second dialog. A table
    // shows its list only at cmdUpdate, and its window is still open after the cancel, so cmdExit
    // has to close it.
    if (QString(file).endsWith(".dbf")) {
      app.Run(command, {Enter(app.Path(file))});
      app.Click("cmdLoadT", {Enter(app.Path("new.sit"))});
      app.Click("cmdUpdate", {ListAnswered(shown, "cmdCancel")});
      app.Click("cmdExit");
    } else {
      app.Run(command, {Enter(app.Path(file)), ListAnswered(shown, "cmdCancel")});
    }
    EXPECT_EQ(shown, (refused ? QStringList{note, refused} : QStringList{note}));
    EXPECT_TRUE(app.Data() == before);
    EXPECT_THAT(app.TakeMessages(), IsEmpty());
  }
  app.Run("mnuFImpSecMapLink", {Enter(app.Path("sectors.txt")), app.Clicking("cmdGoOn")});
  EXPECT_EQ(app.Data().NumSec(), 1);
}

// Each value through the door of its column, the range check's substitution beside it; a save and a read give back
// what the import took.
TEST_F(Imports, ADbaseTableNamesWhatItChangesAndKeepsWhatItTook) {
  DbaseTable table{
      .records = {
          {"1", "Quillfern Drug Stores West", "IN", "ABCDEFGHIJ", "2.5", "75.5", "-89.6", "40.1", "90", "45", "900"},
          {"2", "Quillfern Drug Stores East", "IN", "", "150", "10", "-89.5", "40.2", "90", "45", "900"},
          {"3", "Third", "IND", "", "1", "10", "-89.4", "40.3", "90", "45", "900"},
      }};
  for (const char* name :
       {"KEY", "NAME", "STATE", "REMARK", "CHECKOUTS", "PARKING", "X", "Y", "DRAW", "CURVE", "RXAREA"}) {
    // Every field is text, the numeric ones too, so that a value such as 2.5 or 150 stays as
    // written in the table and the rounding and range check are left to the import.
    table.fields.Append({name, DbaseType::Text, 30, 0});
  }
  WriteDbaseTable(app.Path("stores.dbf"), table);
  WriteLines(app.Path("stores.fit"), {"1", "2", "48", "44", "23", "22", "17", "18", "9", "13", "20"});
  app.Run("mnuFImpFacDB3", {Enter(app.Path("stores.dbf"))});
  app.Click("cmdLoadT", {Enter(app.Path("stores.fit"))});
  QStringList shown;
  app.Click("cmdUpdate", {ListAnswered(shown)});

  // Four entries for row 1, two for row 2 and one for row 3 make the 7 of the heading. A half goes
  // to the even neighbour: 2.5 becomes 2, while 75.5 becomes 76.
  EXPECT_THAT(shown,
              ElementsAre("Row 1, name: 'Quillfern Drug Stores West' would be cut to 16 characters",
                          "Row 1, comment: 'ABCDEFGHIJ' would be cut to 8 characters",
                          "Row 1, checkouts: 2.5 would be rounded to 2", "Row 1, parking: 75.5 would be rounded to 76",
                          "Row 2, name: 'Quillfern Drug Stores East' would be cut to 16 characters",
                          "Row 2: Facility 2 error.  The  data in CHECKOUTS is 150.  The range is 0 to 100.  1 will be "
                          "substituted.",
                          "Row 3, state: 'IND' cannot be taken.  The text is too long: it has 3 characters, and "
                          "may have at most 2.  The row is left out."));
  EXPECT_THAT(listHeading, HasText("The import cannot take the file as it is.  The 7 entries below say why."));
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  const Table<Facility>& taken = app.Data().Facilities;
  // Row 3 was left out, so two records remain. Tables count from 1, and the checks below index
  // both records, so a wrong size has to end the test here.
  ASSERT_EQ(taken.size(), 2);
  EXPECT_EQ(std::tuple(taken[1].Name, taken[1].Extra.State, taken[1].Comment, taken[1].Checkouts, taken[1].Parking),
            std::tuple(QString("Quillfern Drug S"), QString("IN"), QString("ABCDEFGH"), 2, 76));
  EXPECT_EQ(std::tuple(taken[2].Name, taken[2].Checkouts), std::tuple(QString("Quillfern Drug S"), 1));

  // This has to be a copy. `taken` refers to the model's own table, which Open replaces, and the
  // comparison after it would then be of the new table with itself.
  Table<Facility> before = taken;
  for (Facility& facility : before) CopyBaseValues(facility);  // As a save in Balance mode does.
  app.Run("mnuFSaveAs", {Enter(app.Sample("stores.bal"))});
  app.Open("stores.bal");
  // A chain left blank was stored as its store's name, as the reader takes it.
  EXPECT_THAT(app.Data().Facilities, testing::ElementsAreArray(before));
  EXPECT_EQ(before[1].Extra.Chain, "Quillfern Drug S");
}

// What the facility grid's store refuses, an import takes as it stands and names before Go On, in the store's words;
// the store then refuses the record that was named, and Save As writes nothing until it is changed.
TEST_F(Imports, AMapLinkLineThatTheStoreRefusesIsNamedBeforeGoOn) {
  app.Run("mnuFImpSecMapLink", {SampleFile("sectors.txt")});
  WriteFile(app.Path("facilities.txt"), "1\tA\t-93\t44\r\n2\tB\t-93.1\t44.1\t900\t61000\t85\t45\t1.5\r\n");
  QStringList shown;
  app.Run("mnuFImpFacMapLink", {Enter(app.Path("facilities.txt")), ListAnswered(shown)});
  EXPECT_THAT(shown,
              ElementsAre("Line 1: Zero curve is not allowed - please change.  zero size is not allowed - please "
                          "change.  The line is taken, to be changed in the grid."));
  EXPECT_THAT(listHeading, HasText("The entry below says why."));
  EXPECT_EQ(app.Data().NumFac(), 2);
  // The grid stores once a cell is changed, and refuses the line named.
  app.Work().ShowPage(Page::Facilities);
  app.TypeInCell("spfacil1", 2, 2, "Bee");
  app.Key(Qt::Key_Return);
  // No file name is supplied, because the refusal comes before the file dialog. The edit to row 2
  // is held back along with the faulty row 1, so the model still has "B" and not "Bee".
  app.Run("mnuFSaveAs");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Zero curve is not allowed - please change"));
  EXPECT_EQ(app.Data().Facilities[2].Name, "B");
}

TEST_F(Imports, ADbaseRecordThatTheStoreRefusesIsNamedBeforeGoOn) {
  LoadTwoSectors();
  // Row 1 is complete, row 2 has no latitude and row 3 has no size; an empty text field is read as
  // zero.
  DbaseTable table{.records = {{"1", "A", "-89.6", "40.1", "90", "45", "9000"},
                               {"2", "B", "-89.5", "", "90", "45", "9000"},
                               {"3", "C", "-89.4", "40.3", "90", "45", ""}}};
  for (const char* name : {"KEY", "NAME", "X", "Y", "DRAW", "CURVE", "RXAREA"}) {
    table.fields.Append({name, DbaseType::Text, 30, 0});
  }
  WriteDbaseTable(app.Path("stores.dbf"), table);
  WriteLines(app.Path("stores.fit"), {"1", "2", "17", "18", "9", "13", "20"});
  app.Run("mnuFImpFacDB3", {Enter(app.Path("stores.dbf"))});
  app.Click("cmdLoadT", {Enter(app.Path("stores.fit"))});
  QStringList shown;
  app.Click("cmdUpdate", {ListAnswered(shown)});
  const QString taken = "  The row is taken, to be changed in the grid.";
  EXPECT_THAT(shown, ElementsAre("Row 2: zero latitude is not allowed - please change." + taken,
                                 "Row 3: zero size is not allowed - please change." + taken));
  // The list named both rows, but the store stops at the first one that it refuses, so row 3 is
  // not mentioned here. The grid holds all three rows even so.
  EXPECT_THAT(app.TakeMessages(), ElementsAre("zero latitude is not allowed - please change"));
  EXPECT_EQ(app.Cells("spfacil1").Rows(), 3);
  app.Run("mnuFSaveAs");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("zero latitude is not allowed - please change"));
}

TEST_F(Imports, NewFacilitiesEmptyTheGridsThatNamedTheOldOnes) {
  app.Open("town.bal");
  const auto rows = [] {
    return std::vector{Driver::Cells("spSister").Rows(), Driver::Cells("spcorr").Rows(),
                       Driver::Cells("spCurOvr").Rows()};
  };
  // The sample must fill all three grids to begin with, or finding them empty after the import
  // would prove nothing.
  ASSERT_THAT(rows(), testing::Each(testing::Gt(0)));
  app.Run("mnuFImpFacMapLink", {SampleFile("facilities.txt")});
  EXPECT_THAT(rows(), testing::Each(0));
}

TEST_F(Imports, TheGridShowsTheTradeAreaLinesBeforeABadOne) {
  LoadTwoSectors();
  // In descending order key 12 stands in row 1 and key 1 in row 2. The income of the first sector
  // must therefore turn up in row 2, which shows that the grid is filled by its own order and not
  // by the order of the model.
  app.Work().Grids().Sectors().SortRows(1, Qt::DescendingOrder, 1, 2);
  const QStringList sample = SplitLines(ReadTextFile(app.Sample("import/tradearea.txt")));
  WriteLines(app.Path("bad.txt"), sample.first(7) << QString(30, u'x'));
  app.Run("mnuFImpTAMaplink", {Enter(app.Path("bad.txt"))});

  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Non-numeric mapkey on line 8")));
  EXPECT_EQ(app.Cells("spsector1").Number(2, 16), 52900);
}

TEST_F(Imports, DbaseTablesBuildAMarketThatCalculatesAndSaves) {
  app.Run("mnuFImpSecDB3", {SampleFile("sectors.dbf")});
  app.Click("cmdLoadT", {SampleFile("sectors.sit")});
  app.Click("cmdUpdate");
  EXPECT_EQ(app.ShownPage(), Page::Sectors);
  app.Run("mnuFImpFacDB3", {SampleFile("stores.dbf")});
  app.Click("cmdLoadT", {SampleFile("stores.fit")});
  app.Click("cmdUpdate");

  EXPECT_FALSE(app.IsShown("frmDB"));
  EXPECT_EQ(app.ShownPage(), Page::Facilities);
  // The records are indexed below, up to sector 20 and store 3, so wrong counts have to stop the
  // test here.
  ASSERT_EQ(std::pair(app.Data().NumSec(), app.Data().NumFac()), std::pair(20, 6));
  EXPECT_EQ(app.Data().Facilities[3].XStreet, "Main & 5th");
  EXPECT_TRUE(app.Work().EnsureMktCalc());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_THAT(app.Data().FacVolume, testing::Each(testing::Gt(0)));

  const int population = app.Data().Sectors[20].BasePop;
  Model before = app.Data();
  CopyBaseValues(before);  // As a save in Balance mode does.
  // The stores came without a chain: each is its store's name already, as the reader would name it.
  for (const Facility& facility : before.Facilities) EXPECT_EQ(facility.Extra.Chain, facility.Name);
  app.Run("mnuFSaveAs", {Enter(app.Sample("elm.bal"))});
  app.Open("elm.bal");
  EXPECT_EQ(app.Data().Sectors[20].BasePop, population);
  EXPECT_EQ(app.Data().Facilities[3].Name, "Café Pharmacie");
  EXPECT_THAT(app.Data().Sectors, testing::ElementsAreArray(before.Sectors));
  EXPECT_THAT(app.Data().Facilities, testing::ElementsAreArray(before.Facilities));
}

// The small town of samples/import, as the README takes an analyst through it: its images can be fitted.
TEST_F(Imports, TheSampleTablesWithTheirBarriersMakeAMarketThatFits) {
  app.Run("mnuFImpSecDB3", {SampleFile("sectors.dbf")});
  app.Click("cmdLoadT", {SampleFile("sectors.sit")});
  app.Click("cmdUpdate");
  app.Run("mnuFImpFacDB3", {SampleFile("stores.dbf")});
  app.Click("cmdLoadT", {SampleFile("stores.fit")});
  app.Click("cmdUpdate");
  app.Run("mnuFImpBarmapInfo", {SampleFile("barriers.txt")});
  ASSERT_EQ(app.Data().Barriers.size(), 2);

  app.Run("mnuCalcImage");
  EXPECT_THAT(app.TakeMessages(), Contains(HasText("Model is Fit!")));
}

// Where the table was chosen, since its templates lie beside it; the default file path comes first where it is set.
TEST_F(Imports, TemplateDialogsStartInTheFolderOfTheTable) {
  // Makes a reply that checks the folder and then rejects the dialog, so that no template is read
  // or written. The folder is captured by value, since the reply is used after startsIn has
  // returned.
  const auto startsIn = [](const QString& folder) {
    return [folder](QDialog& files) {
      EXPECT_EQ(dynamic_cast<QFileDialog&>(files).directory().absolutePath().toStdString(),
                QDir(folder).absolutePath().toStdString());
      files.reject();
    };
  };
  app.Run("mnuFImpFacDB3", {SampleFile("stores.dbf")});
  app.Click("cmdLoadT", {startsIn(app.Sample("import"))});
  app.Click("cmdSaveT", {startsIn(app.Sample("import"))});
  app.Click("cmdExit");

  QDir().mkpath(app.Path("work"));
  // The table still comes from the sample folder; only the setting differs, so the changed
  // starting folder can come from nothing else.
  app.Work().System().SysSettings.DefaultFilePath = app.Path("work");
  app.Run("mnuFImpFacDB3", {SampleFile("stores.dbf")});
  app.Click("cmdLoadT", {startsIn(app.Path("work"))});
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

TEST_F(Imports, AFieldIsPairedByTwoClicks) {
  app.Run("mnuFImpFacDB3", {SampleFile("stores.dbf")});
  ClickRow("spModel", "key");  // No field has been chosen yet.
  ClickRow("spDbase", "KEY");
  // A second field chosen takes the place of the first, so KEY stays unpaired, as the saved
  // template below confirms.
  ClickRow("spDbase", "NAME");
  ClickRow("spModel", "phone");
  ClickRow("spModel", "key");  // The choice has been used up.
  EXPECT_EQ(app.Cells("spDbase").Text(2, 2), "phone");

  app.Click("cmdSaveT", {Enter(app.Path("mine.fit"))});
  // One line for each of the ten fields: 0 for KEY, which is unpaired, 50 for NAME, which went to
  // phone, and 0 for the other eight.
  EXPECT_EQ(ReadFile(app.Path("mine.fit")), "0\r\n50\r\n" + QByteArray("0\r\n").repeated(8));
  app.Click("cmdUpdate");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("The database does not have the required map key field"));
  app.Click("cmdExit");
  // Without a key nothing was imported, so there is still no model, and cmdExit closes the window
  // that the refused update had left open.
  EXPECT_FALSE(app.IsShown("frmDB") || app.Work().ModelLoaded());
}

TEST_F(Imports, RecordsMergeByKeyAndRaiseTheMaximum) {
  LoadTwoSectors(Mode::Tactics);
  app.Work().Grids().Sectors().SortRows(1, Qt::DescendingOrder, 1, 2);
  const double commentWidth = app.Cells("spsector1").ColumnAt(30).width;
  // 12.00 is the existing key 1200 and gets the population 50. Key 7 is the third sector and fits
  // the maximum. Key 5 is the fourth, which raises the question, and its population of 40000 is
  // above 32767, so 1 takes its place.
  OpenSectors({{"12.00", "2", "2", "50"}, {"7", "3", "3", "70"}, {"5", "4", "4", "40000"}});
  QStringList shown;
  // The question about the maximum comes before the list, so the replies must stand in this order.
  app.Click("cmdUpdate", {Ok(), ListAnswered(shown)});

  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("increase the sector maximum")));
  EXPECT_THAT(shown, ElementsAre(HasText("The max is 32767")));
  EXPECT_EQ(Populations(), (decltype(Populations()){{100, 1000}, {500, 1}, {700, 70}, {1200, 50}}));
  // The import puts the grid back into ascending order: row 1 shows the key 1, which the model
  // holds as 100.
  EXPECT_EQ(app.Cells("spsector1").Number(1, 1), 1);
  EXPECT_EQ(app.Data().ModelHdr.MaxSec, 4);
  EXPECT_FALSE(app.Data().CurPopComputed);
  EXPECT_EQ(app.Cells("spsector1").ColumnAt(30).width, commentWidth);
}

TEST_F(Imports, CancelAtTheMaximumStoresTheRowsSoFar) {
  LoadTwoSectors();
  OpenSectors({{"7", "3", "3", "70"}, {"5", "4", "4", "50"}});
  // Key 7 fills the last free place. Key 5 would be a fourth sector, and cancelling the question
  // drops it but keeps key 7, leaves the maximum at 3 and leaves the window open.
  app.Click("cmdUpdate", {Press(QMessageBox::Cancel)});

  EXPECT_EQ(Populations(), (decltype(Populations()){{100, 1000}, {700, 70}, {1200, 1000}}));
  EXPECT_EQ(app.Data().Sectors[2].CurPop, 70);
  EXPECT_EQ(app.Data().ModelHdr.MaxSec, 3);
  EXPECT_TRUE(app.IsShown("frmDB"));
}

// Beyond ten, a sector import counts its substitutions at its end; one cancelled at the list substituted none. (The
// window counts afresh whenever it is returned to, from the list too.)
TEST_F(Imports, ARunCancelledAtTheListCountsNoSubstitution) {
  Table<Table<QString>> records;
  // 40000 is above the highest population of 32767 in all eleven records, so each of them needs a
  // substitution, one more than the ten after which they are counted.
  for (const int key : OneTo(11)) records.Append({ShortText(key), "3", "3", "40000"});
  OpenSectors(records);
  QStringList shown;
  app.Click("cmdUpdate", {ListAnswered(shown, "cmdCancel")});
  EXPECT_EQ(shown.size(), 11);
  app.Click("cmdUpdate", {ListAnswered(shown)});
  // A single message with 11 in it: the cancelled run gave none, and its eleven entries were not
  // added to make 22.
  EXPECT_THAT(app.TakeMessages(), ElementsAre("There were 11 numbers changed to 1."));
  EXPECT_EQ(app.Data().NumSec(), 11);
}

TEST_F(Imports, RowsThatTheGridRefusesStopEveryCommand) {
  LoadTwoSectors();
  OpenSectors({{"7", "3", "", "70"}});
  QStringList shown;
  app.Click("cmdUpdate", {ListAnswered(shown)});
  // No file name is supplied, since the export is stopped before it asks. The refusal is thus
  // given twice, once as the update ends and once here.
  app.Run("mnuFExFacTab");

  const QString refusal = "zero latitude is not allowed - please change";
  EXPECT_THAT(shown, ElementsAre("Row 1: " + refusal + ".  The row is taken, to be changed in the grid."));
  EXPECT_THAT(app.TakeMessages(), ElementsAre(refusal, refusal));
  // The refused row stays in the grid to be corrected, so the grid has three rows while the model
  // keeps its two sectors.
  EXPECT_EQ(app.Data().NumSec(), 2);
  EXPECT_EQ(app.Cells("spsector1").Rows(), 3);
}

}  // namespace
}  // namespace tarvo
