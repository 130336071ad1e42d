#include "support/engine/repeated_keys.h"
#include "desktop/grids/grid_fixture.h"
#include "engine/base/files.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

using RepeatedKeysTest = GridTest;

struct TableGrid {
  QString grid;
  Page page;
  QString refusal;
  QString second;  // A new text for the second column, which changes the grid and leaves the keys.
};

TableGrid GridOf(const QString& table) {
  if (table == "facilities") {
    return {kFacilities, Page::Facilities, "duplicate facility number - please change", "Renamed"};
  }
  if (table == "sectors") return {kSectors, Page::Sectors, "Duplicate sector number - please change", "101"};
  return {"spbarr", Page::Barriers, "Duplicate barrier number - please change", "0.75"};
}

// Each model that an earlier import wrote opens, names its key, is refused by its grid's store until the key is
// changed there, and is then saved with keys that differ.
TEST_F(RepeatedKeysTest, AModelThatGivesAKeyTwiceOpensAndIsMendedInItsGrid) {
  for (const RepeatedKeyModel& written : RepeatedKeyModels()) {
    SCOPED_TRACE(written.name.toStdString());
    const QString path = app.Sample(written.name + ".bal");
    WriteFile(path, written.File());
    QList<Reply> replies{Enter(path)};
    QStringList shown{written.named};
    if (app.Work().ModelLoaded()) {
      replies.prepend(Press(QMessageBox::No));
      shown.prepend("Do you wish to save data first?");
    }
    app.Run("mnuFOpenFile", replies);
    ASSERT_EQ(app.Work().ModelPath(), path);
    EXPECT_EQ(app.TakeMessages(), shown);

    const TableGrid table = GridOf(written.name);
    app.ShowPage(table.page);
    Put(table.grid, written.secondRow, 2, table.second);
    ExpectRefusal(table.grid, {written.secondRow, 1}, table.refusal);

    Put(table.grid, written.secondRow, 1, "9");
    ASSERT_TRUE(Store());
    app.Run("mnuFSavMod");
    EXPECT_THAT(app.TakeMessages(), IsEmpty());

    RecordedFeedback feedback;
    const std::optional<Model> saved = DecodeModel(ReadFile(path), feedback);
    ASSERT_TRUE(saved);
    EXPECT_THAT(feedback.messages, IsEmpty());
    EXPECT_EQ(saved->NumFac(), written.model.NumFac());
    EXPECT_EQ(saved->NumSec(), written.model.NumSec());
    EXPECT_EQ(saved->Barriers.size(), written.model.Barriers.size());
    EXPECT_TRUE(saved->CorrelationSets == written.model.CorrelationSets);
    EXPECT_EQ(saved->ModelHistory[1], written.model.ModelHistory[1]);
  }
}

}  // namespace
}  // namespace tarvo
