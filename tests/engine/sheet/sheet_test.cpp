#include "engine/sheet/sheet.h"

#include "support/engine/sheet_text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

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

// Cells written one after another, as a report writes them: alike, then by another style, then from another format.
TEST(Sheet, EachCellTakesItsOwnStyleOverItsOwnFormat) {
  Sheet sheet(0, 5);
  sheet.ApplyToColumn(4, kLeft);
  sheet.Row(1, {{1, kBold}, {2, kBold}, Fixed(3, 2), {4, kBold}, {5, kBold}});
  sheet.Row(2, kBold, {Fixed(6, 2), 7});
  struct Expected {
    int row, col;
    bool bold;
    CellKind kind;
    int decimals;
    Align align;
  };
  for (const auto& [row, col, bold, kind, decimals, align] : {
           Expected{1, 1, true, CellKind::General, 0, Align::Auto},
           Expected{1, 2, true, CellKind::General, 0, Align::Auto},
           Expected{1, 3, false, CellKind::Number, 2, Align::Auto},  // The same format by another style.
           Expected{1, 4, true, CellKind::General, 0, Align::Left},  // The same style over another format.
           Expected{1, 5, true, CellKind::General, 0, Align::Auto},  // And back.
           Expected{2, 1, true, CellKind::Number, 2, Align::Auto},   // The row's style under the entry's.
           Expected{2, 2, true, CellKind::General, 0, Align::Auto},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
    const Format& format = sheet.FormatAt(row, col);
    EXPECT_EQ(format.bold, bold);
    EXPECT_EQ(format.kind, kind);
    EXPECT_EQ(format.decimals, decimals);
    EXPECT_EQ(format.align, align);
  }
  EXPECT_EQ(sheet.Shown(2, 1), "6.00");
}

TEST(Sheet, ColumnDigestsTellChangedColumnsApart) {
  // Styled in another order than `plain`, so that the formats are numbered differently.
  const auto made = [](double number, const Style& style, const QString& heading) {
    Sheet sheet(0, 3);
    sheet.Append({"a", number, {"b", kBold}});
    sheet.Append({{"c", style}, 1.5});
    sheet.ApplyToColumn(2, NumberStyle(2));
    sheet.ColumnAt(1).heading = heading;
    return sheet.ColumnDigests();
  };
  Sheet plain(0, 3);
  plain.ApplyToColumn(2, NumberStyle(2));
  plain.Append({"a", 2.0, {"b", kBold}});
  plain.Append({"c", 1.5});
  plain.ColumnAt(1).heading = "Key";
  const auto digests = made(2, {}, "Key");
  EXPECT_EQ(plain.ColumnDigests(), digests);
  EXPECT_THAT(made(2.01, {}, "Key"), ElementsAre(digests[0], testing::Ne(digests[1]), digests[2]));
  EXPECT_THAT(made(2, kBold, "Key"), ElementsAre(testing::Ne(digests[0]), digests[1], digests[2]));
  EXPECT_THAT(made(2, {}, "Name"), ElementsAre(testing::Ne(digests[0]), digests[1], digests[2]));
}

// A sheet this large is digested on several threads.
TEST(Sheet, ColumnDigestsOfALargeSheetAreThoseOfEachColumnAlone) {
  constexpr int kRows = 3000, kColumns = 12, kChanged = 7;
  const auto cell = [](int row, int col) {
    return col % 3 == 0 ? Value(QString::number(row)) : Value(row + col / 8.0);
  };
  const auto made = [&](int columns, int firstCol, int changedRow) {
    Sheet sheet(kRows, columns);
    for (int col = 1; col <= columns; ++col) {
      sheet.ColumnAt(col).heading = QString::number(firstCol + col - 1);
      for (int row = 1; row <= kRows; ++row) sheet.Set(row, col, cell(row, firstCol + col - 1));
    }
    if (changedRow > 0) sheet.Set(changedRow, kChanged - firstCol + 1, -1.0);
    return sheet.ColumnDigests();
  };
  const auto digests = made(kColumns, 1, 0);
  for (const int col : {1, kChanged, kColumns}) EXPECT_THAT(made(1, col, 0), ElementsAre(digests[col - 1])) << col;
  for (const int row : {1, kRows / 2, kRows}) {
    auto changed = digests;
    changed[kChanged - 1] = made(1, kChanged, row).front();
    EXPECT_NE(changed[kChanged - 1], digests[kChanged - 1]) << row;
    EXPECT_EQ(made(kColumns, 1, row), changed) << row;
  }
}

// A sheet over a source shows what the source gives, styled as the sheet styles it, under what the sheet holds; a
// column of it is digested as a sheet that held the same values.
TEST(Sheet, ShowsTheValuesOfASourceUnderItsOwn) {
  const auto source = [](int row, int col) { return col == 2 ? Value(row * 1.5) : Value(QString("r%1").arg(row)); };
  Sheet sourced(3, 2, source);
  sourced.ApplyToColumn(2, NumberStyle(2));
  Sheet held(3, 2);
  held.ApplyToColumn(2, NumberStyle(2));
  for (const int row : OneTo(3)) {
    for (const int col : OneTo(2)) held.Set(row, col, source(row, col));
  }
  EXPECT_EQ(sourced.Shown(2, 1), "r2");
  EXPECT_EQ(sourced.Shown(3, 2), "4.50");
  EXPECT_EQ(sourced.ColumnDigests(), held.ColumnDigests());
  EXPECT_EQ(sourced.Used(), sourced.All());

  sourced.Set(2, 1, "own");
  sourced.Apply({3, 2, 3, 2}, kBold);
  EXPECT_EQ(sourced.Text(2, 1), "own");
  EXPECT_EQ(sourced.Text(1, 1), "r1");
  EXPECT_TRUE(sourced.FormatAt(3, 2).bold);
  EXPECT_FALSE(sourced.FormatAt(2, 2).bold);
  EXPECT_NE(sourced.ColumnDigests()[0], held.ColumnDigests()[0]);
  EXPECT_TRUE(Sheet(2, 2, source).At(3, 1).IsEmpty()) << "Outside the sheet";
}

// Beside the sheet the source is never asked, in a row that holds cells or one that holds none.
TEST(Sheet, ReadsNothingOfASourceBesideItsColumns) {
  Sheet sourced(2, 2, [](int row, int col) { return Value(row * 10 + col); });
  sourced.Set(1, 1, "own");
  for (const int row : OneTo(2)) {
    for (const int col : {0, 3}) EXPECT_TRUE(sourced.At(row, col).IsEmpty()) << row << ", " << col;
    EXPECT_EQ(sourced.Number(row, 2), row * 10 + 2);
  }
  EXPECT_EQ(sourced.Text(1, 1), "own");
}

// A row holds no cells until one is written or styled; every change of the columns passes over those that hold none.
TEST(Sheet, RowsThatHoldNoCellsReadAsEmptyThroughEveryChange) {
  Sheet sheet(3, 2);
  sheet.Set(2, 2, 7);
  sheet.Set(3, 1, Value());
  sheet.SpaceColumns(1);
  EXPECT_EQ(sheet.Columns(), 3);
  EXPECT_EQ(sheet.Number(2, 3), 7);
  sheet.DeleteColumn(2);
  sheet.SetColumns(4);
  sheet.ResetFormats(sheet.All());
  sheet.ApplyToColumn(4, kBold);
  EXPECT_EQ(sheet.Number(2, 2), 7);
  EXPECT_TRUE(sheet.At(1, 2).IsEmpty());
  EXPECT_TRUE(sheet.FormatAt(3, 4).bold);
  EXPECT_EQ(sheet.Used(), (Block{1, 1, 2, 2}));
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
