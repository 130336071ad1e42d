/*
 * Checks how sheets leave the program, as xls workbooks and as tab text, and how text comes back
 * into cells. Workbooks are written to a temporary folder and read by a Python snippet, whose
 * printed lines are compared, so a reader other than the program's own judges them. Tab text is
 * split again into rows of fields and compared with the cells it came from. The typing tests need
 * no file: they put a text and a cell's format in, and expect either the value to keep or the
 * message that refuses it.
 */
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/sheet/tab_text.h"
#include "engine/sheet/typing.h"
#include "engine/sheet/xls_file.h"
#include "support/engine/testing.h"
#include "support/engine/tools.h"

namespace tarvo {
namespace {

using namespace Qt::StringLiterals;

using testing::ElementsAre;

class SheetFiles : public testing::Test {
 protected:
  QTemporaryDir folder;
  QString path = folder.filePath("out");
};

TEST_F(SheetFiles, AWorkbookKeepsNumbersTextsAndTheirLooks) {
  Sheet sheet(0, 4);
  sheet.look = {.fontName = "Times New Roman", .fontSize = 10, .frozenRows = 1};
  sheet.Append(kBold | kCentre, {"=1+1", "Café", Value(), "007"});
  sheet.Append({Fixed(1234.5678, 2), Whole(0), Fixed(-3, 1) | Style{.currency = true},
                Entry(Value(), {.background = 0xFFD2D2, .borders = Edge::Bottom})});
  sheet.ColumnAt(4).hidden = true;
  WriteXlsFile(path, sheet);

  // The reader counts rows and columns from 0, so the hidden column 4 is colinfo_map[3]. Font
  // height is in twentieths of a point, which makes size 10 read as 200; weight 700 is bold, and
  // 0xFFD2D2 comes back as 255, 210, 210. "=1+1" must stay a text and not become a formula.
  EXPECT_THAT(FromWorkbook(path, R"(
xf = lambda r, c: book.xf_list[s.cell_xf_index(r, c)]
print(book.biff_version, s.row_values(0), s.row_values(1))
print(*[book.format_map[xf(1, c).format_key].format_str for c in range(3)])
font = book.font_list[xf(0, 0).font_index]
print(font.name, font.height, font.weight, xf(0, 0).alignment.hor_align, book.font_list[xf(1, 0).font_index].weight)
print(book.colour_map[xf(1, 3).background.pattern_colour_index], xf(1, 3).border.bottom_line_style)
print(s.colinfo_map[3].hidden, s.horz_split_pos))"),
              ElementsAre("80 ['=1+1', 'Café', '', '007'] [1234.5678, 0.0, -3.0, '']", "#,##0.00 #,##0 \"$\"#,##0.0",
                          "Times New Roman 200 700 2 400", "(255, 210, 210) 1", "1 1"));
}

TEST_F(SheetFiles, TextsRunOverManyRecords) {
  Sheet sheet(0, 1);
  // Row 1 holds 13 letters and its number, row 400 holds 5,200 and its number: over a million
  // characters in all, so texts have to be split between records. The number at the end shows a
  // text that lands in the wrong row.
  for (const int row : OneTo(400)) sheet.Append({QString(row * 13, u'x') + ShortText(row)});
  WriteXlsFile(path, sheet);
  EXPECT_THAT(FromWorkbook(path, "print(s.col_values(0) == ['x' * (r * 13) + str(r) for r in range(1, 401)])"),
              ElementsAre("True"));
}

TEST_F(SheetFiles, ALargeSheetGoesOnInFurtherWorksheets) {
  const QString lastCells = "for s in book.sheets(): print(s.nrows, s.ncols, s.cell_value(-1, -1))";
  Sheet wide(1, 257);
  // A worksheet of this format has 256 columns, so column 257 becomes the first column of a second
  // worksheet. The count of worksheets is what the writer returns.
  wide.Set(1, 256, 1);
  wide.Set(1, 257, 2);
  EXPECT_EQ(WriteXlsFile(path, wide), 2);
  EXPECT_THAT(FromWorkbook(path, lastCells), ElementsAre("1 256 1.0", "1 1 2.0"));

  Sheet tall(65536, 1);
  tall.Set(65535, 1, 1);
  tall.Set(65536, 1, 2);
  // The heading takes one of the 65,536 rows, so sheet row 65,535 is the last to fit and row
  // 65,536 goes on to the next worksheet. That one has a single row, so the heading is not
  // repeated there.
  WriteXlsFile(path, tall, HeadingRow::With);
  EXPECT_THAT(FromWorkbook(path, lastCells), ElementsAre("65536 1 1.0", "1 1 2.0"));

  WriteXlsFile(path, Sheet());
  EXPECT_THAT(FromWorkbook(path, "print(book.nsheets, s.nrows)"), ElementsAre("1 0"));
  EXPECT_THROW(WriteXlsFile(folder.filePath("missing/out"), wide), Failure);
}

TEST_F(SheetFiles, AWorkbookThatWouldNotFitIsNotWritten) {
  // From the container's smallest layout to one whose allocation table no longer fits in the header's list.
  for (const int cells : {1, 300, 60000, 420000}) {
    Sheet sheet(cells / 100 + 1, std::min(cells, 100));
    for (int cell = 0; cell < cells; ++cell) sheet.Set(cell / 100 + 1, cell % 100 + 1, cell);
    WriteXlsFile(path, sheet);
    const QByteArray written = ReadFile(path);
    // One byte less than the workbook needs must be refused. The workbook already at the path then
    // has to be unchanged, and no half-written file may be left beside it.
    EXPECT_THAT([&] { WriteXlsFile(path, sheet, HeadingRow::Without, written.size() - 1); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr(
                    ("holds at most " + Masked(written.size() - 1, u"#,##0") + " bytes").toStdString())))
        << cells;
    EXPECT_TRUE(ReadFile(path) == written) << cells;
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("out")) << cells;
    // Removed so that the size checked below can only come from the next write, whose limit equals
    // the size and is therefore allowed.
    QFile::remove(path);
    WriteXlsFile(path, sheet, HeadingRow::Without, written.size());
    EXPECT_EQ(ReadFile(path).size(), written.size()) << cells;
  }
  // The path still holds the last and largest workbook: cell 419,999 lies in row 4,200 and column
  // 100, counted here from 0.
  EXPECT_THAT(FromWorkbook(path, "print(s.nrows, s.ncols, s.cell_value(4199, 99))"), ElementsAre("4200 100 419999.0"));
}

TEST_F(SheetFiles, ATabFileHoldsWhatIsShown) {
  Sheet sheet(5, 4);
  sheet.Row(1, {"Café"});
  sheet.Row(3, {Fixed(1234.567, 1), "secret", "a \"b\"\nc"});
  sheet.ColumnAt(2).hidden = true;
  WriteTabFile(path, sheet);
  // The hidden column is left out, and so are rows 4 and 5 and column 4, which hold nothing. The
  // empty row 2 stays because row 3 is in use. Numbers go out rounded as shown, and a text with
  // quotes or a line break is enclosed, its own quotes doubled.
  EXPECT_EQ(ReadFile(path), "Caf\xE9\t\r\n\t\r\n1,234.6\t\"a \"\"b\"\"\nc\"\r\n");
  EXPECT_THAT(SplitTabText(ReadTextFile(path)),
              ElementsAre(ElementsAre("Café", ""), ElementsAre("", ""), ElementsAre("1,234.6", "a \"b\"\nc")));
  EXPECT_THAT(SplitTabText("\"Joe's\"\t\"5\n6\t"), ElementsAre(ElementsAre("\"Joe's\"", "\"5"), ElementsAre("6", "")));
}

// Texts made of the characters that tab text gives a meaning to, with a letter and a blank between.
TEST(TabText, WhatIsCopiedReadsBackAsTheSameCells) {
  // The quote is listed twice so that it is drawn more often than the other pieces. The seed is
  // fixed, so a failing round comes again on the next run.
  const QString pieces[] = {"\"", "\"", "\t", "\r", "\n", "\r\n", "a", " ", "\"\""};
  std::mt19937 random(2024);
  const auto text = [&] {
    QString made;
    for (int length = std::uniform_int_distribution(0, 5)(random); length > 0; --length)
      made += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    return made;
  };
  for (int round = 0; round < 3000; ++round) {
    const int rows = std::uniform_int_distribution(1, 4)(random);
    const int cols = std::uniform_int_distribution(1, 4)(random);
    Sheet sheet(rows, cols);
    QList<QStringList> cells;
    for (const int row : OneTo(rows)) {
      cells << QStringList();
      for (const int col : OneTo(cols)) sheet.Set(row, col, cells.back().emplace_back(text()));
    }
    // The whole sheet is copied and not just its used part, as empty cells at the edges must come
    // back too.
    const QString copied = TabText(sheet, sheet.All(), Digits::All);
    ASSERT_EQ(SplitTabText(copied), cells) << copied.toStdString();
  }
}

// As a spreadsheet writes them: a quoted text may hold doubled quotes, and quotes that do not enclose a field are text.
// Rows and columns of each block, first to last.
TEST(TabText, BlocksAreCopiedTogetherOnlyAsOneRectangle) {
  // A block is first row, first column, last row, last column. Blocks may overlap: rows 1 to 3 and
  // 2 to 4 of column 2 have 6 cells between them but make one rectangle of 4. Where a cell of the
  // surrounding rectangle is in no block, as cell (3, 2) in the ninth case, there is no result.
  const struct {
    std::vector<Block> blocks;
    std::optional<Block> rectangle;
  } cases[] = {
      {{{2, 3, 4, 5}}, Block{2, 3, 4, 5}},
      {{{1, 2, 2, 2}, {3, 2, 4, 2}}, Block{1, 2, 4, 2}},
      {{{1, 2, 2, 2}, {1, 3, 2, 3}}, Block{1, 2, 2, 3}},
      {{{1, 2, 3, 2}, {2, 2, 4, 2}}, Block{1, 2, 4, 2}},
      {{{1, 1, 4, 4}, {2, 2, 3, 3}}, Block{1, 1, 4, 4}},
      {{{1, 1, 1, 2}, {2, 1, 2, 1}, {2, 2, 2, 2}}, Block{1, 1, 2, 2}},
      {{{1, 2, 2, 2}, {5, 2, 5, 2}, {6, 2, 6, 2}}, std::nullopt},
      {{{1, 2, 2, 2}, {4, 2, 5, 2}}, std::nullopt},
      {{{1, 2, 2, 2}, {1, 3, 3, 3}}, std::nullopt},
      {{{1, 1, 1, 1}, {2, 2, 2, 2}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [blocks, rectangle] : cases) EXPECT_EQ(OneRectangle(blocks), rectangle) << blocks.size();
}

TEST(TabText, QuotedFieldsOfOtherProgramsAreRead) {
  // Enclosing quotes are dropped where the field holds a quote, tab or line break that needs them.
  // "Joe's" and a bare pair of quotes have no such need and keep theirs, and an opening quote that
  // is never closed is plain text.
  const struct {
    const char* text;
    QList<QStringList> fields;
  } cases[] = {
      {"\"a \"\"b\"\"\nc\"\td\r\n", {{"a \"b\"\nc", "d"}}},
      {"\"\"\"x\"\"\"\t\"\r\n", {{"\"x\"", "\""}}},
      {"\"Joe's\"\t\"5\n6\t", {{"\"Joe's\"", "\"5"}, {"6", ""}}},
      {"5\"\t\"\"\r\n\"\r\n", {{"5\"", "\"\""}, {"\""}}},
  };
  for (const auto& [text, fields] : cases) EXPECT_EQ(SplitTabText(text), fields) << text;
}

// Another program may end each line's cells with a tab, and text that is not valid UTF-16 reads as any other does.
TEST(TabText, TheTabThatEndsALineOfAnotherProgramIsNoCell) {
  // A high surrogate with no low one after it. Where it follows a closing quote directly, the
  // quotes enclose nothing and the tab between them divides two cells.
  const QString lone(QChar(0xD83D));
  // One tab at most is dropped from a line: "3", tab, tab leaves "3" and an empty cell. From the
  // program's own grid the last tab does stand before an empty cell, so it is kept.
  const struct {
    QString text;
    CopiedBy copier;
    QList<QStringList> fields;
  } cases[] = {
      {"94266\t\r\n", CopiedBy::Elsewhere, {{"94266"}}},
      {"94266\t\r\n", CopiedBy::Grid, {{"94266", ""}}},
      {"1\t2\t\n3\t\t\n", CopiedBy::Elsewhere, {{"1", "2"}, {"3", ""}}},
      {"\t\r\n", CopiedBy::Elsewhere, {{""}}},
      {"\"a\tb\"\t\r\n", CopiedBy::Elsewhere, {{"a\tb"}}},
      {"\"a\tb\"" + lone + "\tc", CopiedBy::Elsewhere, {{"\"a", "b\"" + lone, "c"}}},
      {"\"a\tb\"\t" + lone + "\r\n", CopiedBy::Grid, {{"a\tb", lone}}},
      {"\"a\t" + lone + "b\"\t\"c\nd\"", CopiedBy::Grid, {{"a\t" + lone + "b", "c\nd"}}},
  };
  for (const auto& [text, copier, fields] : cases) EXPECT_EQ(SplitTabText(text, copier), fields) << text.toStdString();
}

// Each bound moves inwards to the nearest single whose digits, as the cell shows them, are within it, and is written
// as those digits; a number within the bounds never becomes a single that is shown beyond the range.
TEST(Typing, ASingleCellsRangeIsWhatItsSinglesHold) {
  // Near a billion singles lie 64 apart, so 999,999,999 moves down to 999,999,936. The single
  // nearest 9,999.99 is slightly above it, but its shortest digits read 9,999.99, so that bound
  // stays. Above 16,777,216 only even numbers are singles, which leaves 16,777,218 alone in the
  // last range.
  const struct {
    Range range, held;
  } cases[] = {
      {{0, 999'999'999}, {0, 999'999'936}},
      {{0, 999'999.99}, {0, 999'999.94}},
      {{0, 9'999.99}, {0, 9'999.99}},
      {{-9'999.99, 0}, {-9'999.99, 0}},
      {{0, 99'999.99}, {0, 99'999.99}},
      {{0, 9'999'999.99}, {0, 9'999'999}},
      {{-999'999'999, 999'999'999}, {-999'999'936, 999'999'936}},
      {{0.1, 99.99}, {0.1, 99.99}},
      {{1, 99}, {1, 99}},
      {{-360, 360}, {-360, 360}},
      {{.min = 0}, {0, 1e15}},
      {{16'777'217, 16'777'219}, {16'777'218, 16'777'218}},
  };
  for (const auto& [range, held] : cases) {
    SCOPED_TRACE(range.max);
    EXPECT_EQ(HeldBySingles(range), held);
    EXPECT_LE(DecimalValue(static_cast<float>(held.max)), range.max);
    EXPECT_GE(DecimalValue(static_cast<float>(held.min)), range.min);
    const Format cell{.kind = CellKind::Number, .range = held};
    EXPECT_TRUE(TypedValue(ShortText(held.max), cell)) << "The top of the range is taken";
    // Both arguments are floats, so this steps to the next single; with a double it would be a far
    // smaller step.
    const float beyond = std::nextafter(static_cast<float>(held.max), INFINITY);
    EXPECT_FALSE(TypedValue(ShortText(DecimalValue(beyond)), cell)) << "Nor is the single above it";
  }
  EXPECT_EQ(HeldByWholes({0, 99'999.99}, -2'147'483'648.0, 2'147'483'647.0, 100), (Range{0, 99'999.99}));
  // Tenths kept in a 16-bit whole number reach from -32,768 / 10 to 32,767 / 10. The extra
  // parentheses keep the macro from splitting the braces at their comma.
  EXPECT_EQ(HeldByWholes({-1e15, 1e15}, -32'768, 32'767, 10), (Range{-3'276.8, 3'276.7}));
}

// A cell takes again whatever number it holds, even where typing would not make it.
TEST(Typing, ACellTakesAgainTheNumberItHolds) {
  const Format whole{.kind = CellKind::Whole, .range = {.min = 0}};
  const Format volume{.kind = CellKind::Number, .range = HeldBySingles({0, 999'999'999})};
  // The comparison is by number, so 45.50 matches a held 45.5, though neither could be typed into
  // an empty whole-number cell. A different number is judged by the format as usual, and a held
  // text earns no exception.
  const struct {
    QString typed;
    Format format;
    Value held;
    std::expected<Value, QString> result;
  } cases[] = {
      {"45.5", whole, 45.5, 45.5},
      {"45.50", whole, 45.5, 45.5},
      {"45.5", whole, 45.0, std::unexpected("Enter a whole number of at least 0.")},
      {"45", whole, 45.5, 45},
      {"1000000000", volume, 1e9, 1e9},
      {"1000000000", volume, 0.0, std::unexpected("Enter a number from 0 to 999,999,936.")},
      {"x", whole, "x", std::unexpected("Enter a whole number of at least 0.")},
  };
  for (const auto& [typed, format, held, result] : cases) {
    EXPECT_TRUE(RetypedValue(typed, format, held) == result) << typed.toStdString();
  }
}

// Another grid gets every digit that a cell holds, a whole-number cell's fraction too.
TEST(Typing, ACopyOfEveryDigitPastesBackAsTheCellWas) {
  Sheet sheet(1, 2);
  sheet.ApplyToColumn(1, {.kind = CellKind::Whole, .range = Range{.min = 0}});
  sheet.ApplyToColumn(2, {.kind = CellKind::Number, .decimals = 2, .range = HeldBySingles({0, 999'999.99})});
  // A whole-number cell shows 45 for this. The single 999,999.9375 has 999999.94 as its shortest
  // digits, which lead back to the same single.
  sheet.Set(1, 1, 45.5f);
  sheet.Set(1, 2, 999'999.9375f);
  const Block cells{1, 1, 1, 2};
  EXPECT_EQ(TabText(sheet, cells, Digits::Shown).trimmed(), "45\t999999.94");
  const QString exact = TabText(sheet, cells, Digits::All);
  EXPECT_EQ(exact.trimmed(), "45.5\t999999.94");
  const QStringList fields = SplitTabText(exact).front();
  for (int col = 1; const QString& field : fields) {
    // The held value is passed along, since 45.5 would be refused by the whole-number format
    // alone. The column moves on only in the last line of the loop.
    const auto value = RetypedValue(field, sheet.FormatAt(1, col), sheet.At(1, col));
    ASSERT_TRUE(value) << value.error().toStdString();
    EXPECT_EQ(*value, sheet.At(1, col++));
  }
}

TEST(Typing, ACellTakesWhatItsFormatAllows) {
  const Format curve{.kind = CellKind::Number, .range = {1, 99.99}};
  const Format rating{.kind = CellKind::Whole, .range = {.min = 0}};
  const Format state{.kind = CellKind::Text, .maxLength = 2};
  const Format group{.kind = CellKind::Text, .maxLength = 3, .wholeText = true};
  const Format share{.kind = CellKind::Number, .range = {0, 100}};
  const Format type{.kind = CellKind::Text, .maxLength = 3};
  const QString nul(QChar(0));
  // Commas count only as proper thousands separators, so 1,200 is a number while 1,5 and 0,125 and
  // 01,234 are refused. With wholeText, blanks and line ends around the text are dropped before it
  // is measured. Without it, blanks in front are kept if they fit, as in " ab", and dropped if
  // they do not, as in "   abc".
  const struct {
    QString typed;
    Format format;
    std::expected<Value, QString> result;
  } cases[] = {
      {" 99.99 ", curve, 99.99},
      {" ", curve, Value()},
      {"100", curve, std::unexpected("Enter a number from 1 to 99.99.")},
      {"5x", curve, std::unexpected("Enter a number from 1 to 99.99.")},
      {"1,200", rating, 1200},
      {"2.5", rating, std::unexpected("Enter a whole number of at least 0.")},
      {"123", state, std::unexpected("The text is too long: it has 3 characters, and may have at most 2.")},
      {" 1,2 ", group, "1,2"},
      {"1,23", group, std::unexpected("The text is too long: it has 4 characters, and may have at most 3.")},
      {"1,5", rating, std::unexpected("Enter a whole number of at least 0.")},
      {"0,125", rating, std::unexpected("Enter a whole number of at least 0.")},
      {"01,234", rating, std::unexpected("Enter a whole number of at least 0.")},
      {"24", {}, 24},
      {"007", {}, "007"},
      {"B12", Format{.kind = CellKind::Text, .maxLength = 2, .wholeText = true},
       std::unexpected("The text is too long: it has 3 characters, and may have at most 2.")},
      {"1\n2", group, std::unexpected("The text holds 2 lines, and may have only one.")},
      {"1,2\r\n", group, "1,2"},
      {"1" + nul + "2", group, std::unexpected("The text holds a control character at character 2, which it may not.")},
      {"ab\x7F", type, std::unexpected("The text holds a control character at character 3, which it may not.")},
      {"a\tb\nc", type, std::unexpected("The text is too long: it has 5 characters, and may have at most 3.")},
      {"a\tb", type, "a b"},
      {"   abc", type, "abc"},
      {" ab", type, " ab"},
      {"1e-50", share,
       std::unexpected("1e-50 is too near 0 to be kept: enter 0, or a number further from 0 than 1.2e-38.")},
      {"-0", share, 0},
      {"1.2e-38", share, 1.2e-38},
  };
  for (const auto& [typed, format, result] : cases)
    EXPECT_TRUE(TypedValue(typed, format) == result) << typed.toStdString();
}

// A text cell keeps its text in the file's code page: composed, and counted as it will be kept, or refused where the
// code page lacks a character of it, so that two texts never save as one.
TEST(Typing, ATextCellTakesWhatTheCodePageKeepsAndNothingElse) {
  const Format name{.kind = CellKind::Text, .maxLength = 5};
  // The letter and its accent are two characters as typed but one when composed, so the limit of 1
  // holds only if composing comes before counting.
  const Format code{.kind = CellKind::Text, .maxLength = 1, .wholeText = true};
  const Format lines{.kind = CellKind::MultiLine, .maxLength = 9};
  const QString lone(QChar(0xD83D));
  // In the case with line breaks the line break counts as character 2, so the lone surrogate is
  // character 4; being no whole character, it is not quoted in the message. The last format is not
  // a text cell and so takes the Greek letter.
  const struct {
    QString typed;
    Format format;
    std::expected<Value, QString> result;
  } cases[] = {
      {u"\u03A9mega"_s, name,
       std::unexpected(u"The text holds a character that the files cannot keep \"\u03A9\", at character 1."_s)},
      {u"\u03A3mega"_s, name,
       std::unexpected(u"The text holds a character that the files cannot keep \"\u03A3\", at character 1."_s)},
      {u"Re\u0301mi"_s, name, u"R\u00E9mi"_s},
      {u"e\u0301"_s, code, u"\u00E9"_s},
      {u"Caf\u00E9s"_s, name, u"Caf\u00E9s"_s},
      {"a\nb" + lone, lines,
       std::unexpected(u"The text holds a character that the files cannot keep, at character 4."_s)},
      {u"\u03A9"_s, {}, u"\u03A9"_s},
  };
  for (const auto& [typed, format, result] : cases)
    EXPECT_TRUE(TypedValue(typed, format) == result) << typed.toStdString();
}

}  // namespace
}  // namespace tarvo
