#include "engine/sheet/sheet.h"

#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(Sheet, KeepsFullPrecisionBehindWhatItShows) {
  Sheet sheet(0, 5);
  sheet.Append({Whole(1234.5), Fixed(0.126, 2), {9.9, {.kind = CellKind::Whole}}, 0, {}});
  EXPECT_EQ(sheet.Shown(1, 1), "1,235");
  EXPECT_EQ(sheet.Shown(1, 2), "0.13");
  EXPECT_EQ(sheet.Number(1, 2), 0.126);
  EXPECT_EQ(sheet.Shown(1, 3), "9");
  EXPECT_EQ(sheet.Shown(1, 4), "0");
  EXPECT_TRUE(sheet.At(1, 5).IsEmpty());

  sheet.Put(2, 1, "outside");
  sheet.Put(1, 6, "outside");
  EXPECT_EQ(sheet.Used(), (Block{1, 1, 1, 4}));
}

TEST(Sheet, ColumnFormatsReachStyledCellsAndNewRows) {
  Sheet sheet(1, 1);
  sheet.Put(1, 1, {1, kBold});
  sheet.ApplyToColumn(1, NumberStyle(1));
  sheet.Append({2});
  EXPECT_EQ(sheet.Shown(1, 1), "1.0");
  EXPECT_EQ(sheet.Shown(2, 1), "2.0");
  EXPECT_TRUE(sheet.FormatAt(1, 1).bold);
  EXPECT_FALSE(sheet.FormatAt(2, 1).bold);
}

TEST(Sheet, SortsWholeRowsStablyWithEmptyCellsLast) {
  Sheet sheet(0, 2);
  sheet.Append({{}, "empty"});
  sheet.Append({9, "first nine"});
  sheet.Append({10, "ten"});
  sheet.Append({9, "second nine"});
  sheet.SortRows(1, 4, 1, Qt::DescendingOrder);
  EXPECT_THAT(ColumnTexts(sheet, 2), testing::ElementsAre("ten", "first nine", "second nine", "empty"));

  sheet.DeleteRow(1);
  sheet.InsertRow(2);
  sheet.DeleteColumn(1);
  EXPECT_THAT(ColumnTexts(sheet, 1), testing::ElementsAre("first nine", "", "second nine", "empty"));
}

}  // namespace
}  // namespace tarvo
