// Edits followed from the keyboard and the mouse into the saved file.
#include <QMenu>
#include <QTabBar>

#include "desktop/grids/grid_fixture.h"
#include "engine/model/file_bytes.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

// Adds real mouse clicks to the fixture, and a way to read the saved model back from disk, so that
// a test can tell what was written from what is only held in memory.
class WholeEdits : public GridTest {
 protected:
  Model Saved() {
    NoFeedback silent;
    return ReadData(app.Work().ModelPath(), silent).value();
  }

  // The click goes to the viewport, because visualRect gives its rectangle in the viewport's
  // coordinates. A cell that is scrolled out of view has no point there to hit.
  static void ClickCell(const QString& grid, int row, int col) {
    Grid& view = View(grid);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.IndexOf({row, col})).center());
    User::Settle();
  }

  // The page's value serves as the tab's index, so the enumerators of Page must keep the order of
  // the tabs.
  static void ClickTab(Page page) {
    QTabBar* tabs = User::Find<QTabWidget>("tabdata").tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
    User::Settle();
  }
};

// Each entry is left open and then abandoned in a different way: a click on another cell, a click
// on a tab, the focus moving to a field, and the F9 key, which saves.
TEST_F(WholeEdits, NoWayOfLeavingAnOpenCellLosesIt) {
  app.Open("town.bal");
  app.TypeInCell(kFacilities, 1, 2, "By click");
  ClickCell(kFacilities, 3, 3);
  app.TypeInCell(kFacilities, 2, 2, "By tab");
  ClickTab(Page::Sectors);
  // Column 11 is the fixed float box, so this one click is an edit in itself and must reach the
  // file as well.
  ClickCell(kSectors, 1, 11);
  app.TypeInCell("spHistory", 5, 1, "By field");
  app.Focus("txtMaxFac");
  // In this cell the typed text is added to what the sample holds, and does not replace it.
  app.TypeInCell("spSite", 23, 2, "!");
  app.Key(Qt::Key_F9);

  const Model saved = Saved();
  EXPECT_EQ(saved.Facilities[1].Name, "By click");
  EXPECT_EQ(saved.Facilities[2].Name, "By tab");
  EXPECT_TRUE(saved.Sectors[1].FixFloat);
  EXPECT_EQ(saved.ModelHistory[5], "By field");
  EXPECT_EQ(saved.SiteEvaluations[1].Analysis, SampleModel().SiteEvaluations[1].Analysis + '!');
}

// A mark of 2 keeps a float without counting it as fixed: the box shows it ticked, and only a click changes it.
TEST_F(WholeEdits, TheFixedFloatBoxKeepsAMarkOtherThanOneUntilItIsClicked) {
  constexpr int kFixFloat = SecCol::kFloatPct + 1;
  for (const int sec : OneTo(3)) market.Sectors[sec].FixFloat = 2;
  Start();
  EXPECT_EQ(Driver::Cells(kSectors).Number(1, kFixFloat), 2);
  // An edit elsewhere in the row of sector 2 must not turn its mark of 2 into a 1.
  Put(kSectors, 2, SecCol::kFloatPct, "7");
  ClickCell(kSectors, 1, kFixFloat);
  ClickCell(kSectors, 4, kFixFloat);
  ASSERT_TRUE(Store());
  std::vector<int> marks;
  for (const Sector& sector : Data().Sectors) marks.push_back(sector.FixFloat);
  // Sector 1 was shown ticked, so its click clears the mark to 0; sector 4 was not, so its click
  // sets 1. Sectors 2 and 3 were not clicked and keep their 2.
  EXPECT_THAT(marks, ElementsAre(0, 2, 2, 1));
  EXPECT_EQ(Data().Sectors[2].FloatPct, 7);
}

TEST_F(WholeEdits, ARefusalIsSaidOnceAndNothingIsSaved) {
  app.Open("town.bal");
  app.TypeInCell(kSectors, 2, SecCol::kKey, "1");
  app.Key(Qt::Key_F9);
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Duplicate sector number - please change"));
  // The first refusal is checked against the file, the second one, below, against the model in
  // memory.
  EXPECT_TRUE(Saved().Sectors == SampleModel().Sectors);

  // The sector gets its own number back, or the duplicate would be refused again in place of the
  // zero.
  Put(kSectors, 2, SecCol::kKey, "2");
  app.TypeInCell(kSectors, 1, SecCol::kPCE, "0");
  ClickTab(Page::Barriers);
  EXPECT_THAT(app.TakeMessages(), ElementsAre("PCS cannot be zero"));
  EXPECT_TRUE(Data().Sectors == SampleModel().Sectors);
}

TEST_F(WholeEdits, AMarketTypedFromNothingCalculates) {
  app.Run("mnuFNewModel", {app.Clicking("cmdOK")});
  // Each # in a text becomes the row's number, which keeps ids and places distinct: "-97.00#"
  // gives -97.001 in row 1 and -97.002 in row 2.
  const auto fill = [this](const QString& grid, int rows, const std::map<int, QString>& cells) {
    app.Focus(grid);
    app.Run("mnuEGaddx", {Enter(ShortText(rows))});
    for (const int row : OneTo(rows)) {
      for (const auto& [col, text] : cells) Put(grid, row, col, QString(text).replace('#', ShortText(row)));
    }
  };
  fill(kSectors, 3, {{1, "#"}, {4, "1000"}, {8, "10"}, {31, "-97.00#"}, {32, "40"}});
  fill(kFacilities, 2,
       {{1, "#"}, {3, "#000"}, {9, "100"}, {13, "50"}, {17, "-97.002"}, {18, "40.00#"}, {19, "900"}, {20, "900"}});
  // Drops whatever was said during the typing, so that the next check hears the calculation alone.
  app.TakeMessages();
  EXPECT_TRUE(app.Work().EnsureMktCalc());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  // 1,000 in column 4 times 10 in column 8.
  EXPECT_EQ(Shown(kSectors, 3, 9), "10,000");
  EXPECT_EQ(Shown(kFacilities, 2, 16), "66.67");
}

TEST_F(WholeEdits, TextsLeftEmptyAreSavedAsBlanks) {
  app.Open("town.bal");
  Empty(kSectors, 1, 30);
  Empty("spSite", 5, 2);
  app.Focus(kFacilities);
  app.Run("mnuEGaddx", {Enter("1")});
  // Only columns with numbers are filled in, so the texts of the new facility are never touched.
  // They must be saved as blanks just like the texts emptied above.
  for (const auto& [col, text] : std::map<int, QString>{
           {1, "41"}, {3, "9000"}, {9, "100"}, {13, "50"}, {17, "-97.002"}, {18, "40.001"}, {19, "900"}, {20, "900"}}) {
    Put(kFacilities, 41, col, text);
  }
  app.Run("mnuFSaveAs", {Enter(app.Path("blanks.bal"))});

  const FileBytes file{ReadFile(app.Path("blanks.bal"))};
  // The lookup below is told that there are 41 facilities, so a different count has to end the
  // test here.
  ASSERT_EQ(file.Short(at::NumFac), 41);
  std::vector<TextAt> texts = RecordTexts(file, 41);
  // The item in row 5 is the second one: it starts one item's width of 64 bytes after the first,
  // which is 12 bytes into the site's record.
  texts.push_back({"site item", file.Records(at::SitePos) + 12 + 64, 64});
  for (const auto& [text, offset, width] : texts)
    EXPECT_EQ(file.bytes.mid(offset, width), QByteArray(width, ' ')) << text;
}

TEST_F(WholeEdits, AModelTypedAsNumbersIsNoHeaderFileAndIsNotSavedOverAsOne) {
  const QString inUse = app.Path("Tarvo.sys");
  // Both refusals share this wording and differ in the last sentence, which says what became of
  // the files. One facility takes the singular.
  const auto refusal = [](const QString& path, int facilities, const QString& after) {
    return path + " cannot be a header file: it is laid out as a model file, with " + ShortText(facilities) +
           (facilities == 1 ? " facility" : " facilities") + " and 2 sectors.  " + after;
  };
  // Declared outside the loop because the last model, the one with 10 facilities, is used again
  // after it.
  QByteArray typed;
  for (const int facilities : {1, 2, 10}) {
    // With a model already loaded, the command asks a question before its dialog, so the answers
    // need a No in front.
    if (app.Work().ModelLoaded()) {
      app.Run("mnuFNewModel", {No(), app.Clicking("cmdOK")});
    } else {
      app.Run("mnuFNewModel", {app.Clicking("cmdOK")});
    }
    for (const int row : OneTo(2)) {
      app.Focus(kSectors);
      app.Run("mnuEGaddx", {Enter("1")});
      for (const auto& [col, text] :
           std::map<int, QString>{{1, "#"}, {4, "1000"}, {8, "10"}, {31, "-97.00#"}, {32, "40"}})
        Put(kSectors, row, col, QString(text).replace('#', ShortText(row)));
    }
    app.Focus(kFacilities);
    app.Run("mnuEGaddx", {Enter(ShortText(facilities))});
    for (const int row : OneTo(facilities)) {
      for (const auto& [col, text] : std::map<int, QString>{{1, "#"},
                                                            {3, "9000"},
                                                            {9, "100"},
                                                            {13, "50"},
                                                            {17, "-97.002"},
                                                            {18, "40.001"},
                                                            {19, "900"},
                                                            {20, "900"}})
        Put(kFacilities, row, col, QString(text).replace('#', ShortText(row)));
    }
    const QString path = app.Path(ShortText(facilities) + ".bal");
    app.Run("mnuFSaveAs", {Enter(path)});
    app.TakeMessages();
    typed = ReadFile(path);
    ASSERT_GT(typed.size(), 4144);

    app.Run("mnuFReadAltSysFile", {Enter(path)});
    EXPECT_THAT(app.TakeMessages(),
                ElementsAre(refusal(path, facilities, "The header file in use is still " + inUse + ".")));
    app.Run("mnuFSysSave", {Yes()});
    EXPECT_THAT(app.TakeMessages(), ElementsAre("Are you sure?"));
    // The save was confirmed, yet the refused model file keeps every byte, and the header file in
    // use is the same as before.
    EXPECT_EQ(ReadFile(path), typed);
    EXPECT_EQ(app.Work().System().SysFilePath, inUse);
  }

  // A header file that a model has replaced since it was read.
  const QString other = app.Path("other.sys");
  // A copy of the header file is read without complaint and so becomes the file in use. Only then
  // is it overwritten with a model, which the next save has to notice for itself.
  WriteFile(other, ReadFile(inUse));
  app.Run("mnuFReadAltSysFile", {Enter(other)});
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  WriteFile(other, typed);
  // No answer is supplied: the refusal comes in place of the question whether to go on.
  app.Run("mnuFSysSave");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(refusal(other, 10, "Nothing was written to it.")));
  EXPECT_EQ(ReadFile(other), typed);
}

TEST_F(WholeEdits, TheRightButtonOffersTheEditMenuOnTablesOnly) {
  Start();
  QMenu& menu = *app.Work().MenuAction("mnuEdit").menu();
  // The first entry spells out std::pair, which gives the two bare braces after it their type.
  for (const auto& [grid, offered] : {std::pair("spbarr", true), {"spHistory", false}, {"spSite", false}}) {
    app.Focus(grid);
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, View(grid).mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(View(grid).viewport(), &click);
    // Visibility is read after sendEvent returns, so the menu must open without blocking. It is
    // hidden again, or the one opened for spbarr would still be showing when the next grid is
    // checked.
    EXPECT_EQ(menu.isVisible(), offered) << grid;
    menu.hide();
  }
}

}  // namespace
}  // namespace tarvo
