/*
 * Checks the reading and writing of dBase tables, the pairing of their fields with grid columns,
 * and the merging of their records into a grid. The reader's tests put a file on disk, from
 * Python, from WriteDbaseTable or from raw bytes, and expect ReadDbaseTable to give its records or
 * a refusal in set words. The merge tests build a table in memory and hand it to MergeTable, which
 * answers with cells, new rows and notes. The Merging fixture applies that answer to its grid, so
 * a second merge in one test starts from what the first one left. Table records and grid rows
 * count from 1, but C++ arrays and offsets in a file count from 0.
 */
#include <numeric>

#include "engine/base/failure.h"
#include "engine/exchange/dbase_merge.h"
#include "engine/exchange/field_pairing.h"
#include "scratch.h"
#include "support/engine/sheet_text.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

using Dbase = Scratch;

TEST_F(Dbase, ReadsTheTablesOfAnIndependentWriter) {
  // The two code pages store é and ü as different bytes (é is E9 in cp1252 and 82 in cp850), so a
  // reader that assumed one fixed code page would fail one of the passes.
  for (const QString codePage : {"cp1252", "cp850"}) {
    SCOPED_TRACE(codePage.toStdString());
    Python(QString(R"(
import dbf, datetime
table = dbf.Table('a long name.dbf', 'KEY N(8,2); NAME C(16); OPENED D; FIXED L', codepage='%1')
table.open(dbf.READ_WRITE)
table.append((12, 'Café Müller', datetime.date(2009, 3, 15), True))
table.append((13, 'Deleted', None, False))
table.append((None, '', None, None))
table.append((-0.5, 'Last', None, False))
dbf.delete(table[1])
table.close()
)")
               .arg(codePage));

    const DbaseTable table = ReadDbaseTable(Path("a long name.dbf"));

    // Stops the test here if a field is missing, because the next line reads field 3.
    ASSERT_EQ(table.fields.size(), 4);
    EXPECT_EQ(table.fields[3].name, "OPENED");
    // Four records were appended and the second was marked deleted, so three come back. Nulls of a
    // number, a date and a logical field all read as empty text, which keeps an unknown logical
    // apart from False, read as 0.
    EXPECT_THAT(table.records, ElementsAre(ElementsAre("12", "Café Müller", "3/15/2009", "1"),
                                           ElementsAre("", "", "", ""), ElementsAre("-0.5", "Last", "", "0")));
  }
}

// A number comes in its shortest form, most of them as written less the zeros that end them; a text that is no number
// stays.
TEST_F(Dbase, GivesNumbersInTheirShortestForm) {
  // Fifteen significant digits are the limit: 123456789012345 stays whole, while the 16 digits of
  // 1234567890123456 are rounded and take an exponent. In the same way 12345678901.23456 loses its
  // last digit and ends in .2346.
  const std::pair<QString, QString> cases[] = {
      {"12", "12"},
      {"-7", "-7"},
      {"0", "0"},
      {"012", "12"},
      {"-0", "0"},
      {"+3", "3"},
      {"1.50", "1.5"},
      {"-0.250", "-0.25"},
      {"1e3", "1000"},
      {"123456789012345", "123456789012345"},
      {"-123456789012345", "-123456789012345"},
      {"1234567890123456", "1.23456789012346E+15"},
      {"-89.990000", "-89.99"},
      {"11.250000", "11.25"},
      {"10.000000", "10"},
      {"10.", "10"},
      {"0.500000", "0.5"},
      {"-0.000", "0"},
      {"0.0001", "0.0001"},
      {"0.00001", "0.00001"},
      {"0.000000012", "1.2E-08"},
      {"12345678901.2345", "12345678901.2345"},
      {"12345678901.23456", "12345678901.2346"},
      {"0.123456789012345", "0.123456789012345"},
      {".5", "0.5"},
      {"1.5.2", "1.5.2"},
      {"12-4", "12-4"},
      {"4-", "4-"},
      {"-", "-"},
  };
  // Each text is stored in a Number and in a Float field, which must read alike. The declared
  // decimals do not round it: 0.0001 comes back whole from FRACTION, which declares 3. The width
  // of 20 holds the longest text, of 17 characters.
  DbaseTable table{.fields = {{"KEY", DbaseType::Number, 20, 0}, {"FRACTION", DbaseType::Float, 20, 3}}};
  for (const auto& [stored, shown] : cases) table.records.Append({stored, stored});
  WriteDbaseTable(Path("numbers.dbf"), table);

  const DbaseTable read = ReadDbaseTable(Path("numbers.dbf"));

  ASSERT_EQ(read.records.size(), std::ssize(cases));
  for (const int record : read.records.Indexes()) {
    // Records count from 1 and the array from 0, so record 1 is checked against cases[0].
    const auto& [stored, shown] = cases[record - 1];
    EXPECT_EQ(read.records.Value(record, 1), shown) << stored.toStdString();
    EXPECT_EQ(read.records.Value(record, 2), shown) << stored.toStdString();
  }
}

TEST_F(Dbase, RefusesATableThatIsCutOrContradictsItself) {
  const QByteArray sound = ReadFile(ProjectFile("data/samples/import/stores.dbf"));
  // Overwrites bytes in a copy without changing its length, so that the patched value is the one
  // thing at odds with the rest of the file.
  const auto patched = [&](int offset, const QByteArray& bytes) {
    return QByteArray(sound).replace(offset, bytes.size(), bytes);
  };
  // Offsets below 32 lie in the fixed header, and the first field's descriptor starts at 32, with
  // its type at byte 11 and its width at byte 16. Numbers are stored lowest byte first, so FF FF
  // FF 7F claims 2,147,483,647 records. The last two cases are files longer than their headers
  // account for: one has bytes added, the other has its record count set to zero.
  const std::pair<QByteArray, const char*> cases[] = {
      {"", "too short"},
      {sound.chopped(20), "shorter than its header"},
      {patched(4, "\xFF\xFF\xFF\x7F"), "shorter than its header"},  // The record count.
      {patched(8, QByteArray(2, 0)), "no fields"},                  // The header's length.
      {patched(32 + 11, "Q"), "unknown type"},
      {patched(32 + 16, "\x07"), "do not add up"},                         // The first field's width.
      {sound + "\x1a\x1a", "a dBase table with its records has at most"},  // Past its records and their end mark.
      {patched(4, QByteArray(4, 0)), "a dBase table with its records has at most"},
  };
  for (const auto& [bytes, reason] : cases) {
    WriteFile(Path("bad.dbf"), bytes);
    EXPECT_THAT([&] { ReadDbaseTable(Path("bad.dbf")); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(reason)));
  }
}

// A table of text fields of these widths that claims so many records, all of them blank bytes that are never
// written: the file takes no room, whatever its size.
QString ClaimingTable(const QString& path, std::uint32_t records, const std::vector<int>& widths) {
  QByteArray header(32, 0);
  // A fixed part of 32 bytes, 32 for each field and one closing byte. The 2,045 fields of a case
  // below give 65,473, which still fits the two bytes that hold this length.
  const qint64 headerLength = 32 + 32 * qint64(widths.size()) + 1;
  // The extra byte is the deletion mark that starts each record. Starting the sum from a qint64
  // keeps the addition in 64 bits.
  const qint64 recordLength = 1 + std::accumulate(widths.begin(), widths.end(), qint64{0});
  header[0] = 3;
  // Lowest byte first: 3,000,000 is 2DC6C0 in hexadecimal and is stored as C0 C6 2D 00.
  for (int byte = 0; byte < 4; ++byte) header[4 + byte] = char(records >> (8 * byte));
  for (int byte = 0; byte < 2; ++byte) {
    header[8 + byte] = char(headerLength >> (8 * byte));
    header[10 + byte] = char(recordLength >> (8 * byte));
  }
  // A descriptor is the field's name, F1, F2 and so on, filled with zeros to 32 bytes, then given
  // its type and width. The width has a single byte, so 255 is the widest field that can be
  // claimed.
  for (size_t field = 0; field < widths.size(); ++field) {
    QByteArray descriptor = QByteArray("F" + QByteArray::number(qulonglong(field + 1))).leftJustified(32, '\0');
    descriptor[11] = 'C';
    descriptor[16] = char(widths[field]);
    header += descriptor;
  }
  header += '\x0d';
  // The resize lengthens the file to the size that the header claims, plus one byte for the end
  // mark. A reader that compares the two lengths therefore finds no fault before it comes to the
  // limits under test.
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
              file.resize(headerLength + records * recordLength + 1));
  return path;
}

// What a header claims is judged before anything else is read, so that no claim can take more memory than the bound
// of a table's reading; the records that are not deleted are then counted.
TEST_F(Dbase, IsJudgedByItsHeaderBeforeItsRecordsAreRead) {
  const QString path = Path("claims.dbf");
  // Each case reaches one limit and passes those judged before it. The 2,045 fields have no width
  // either, yet their count is what is reported. The last case has the most records, the most
  // fields and the greatest width, each allowed by itself, and is refused for the memory they need
  // together.
  const struct {
    std::uint32_t records;
    std::vector<int> widths;
    QString reason;
  } cases[] = {
      {3'000'000, {64}, "it has 3,000,000 records, and a dBase table has at most 32,767"},  // 195 MB
      {32'767, std::vector(2'045, 0), "it has 2,045 fields, and a dBase table has at most 255"},
      {32'767, {8, 0, 4}, "field 2 has no width"},
      {32'767, std::vector(255, 255), "reading it would take 2,037 MB, and a dBase table may take at most 1,024 MB"},
  };
  for (const auto& [records, widths, reason] : cases) {
    ClaimingTable(path, records, widths);
    EXPECT_THAT([&] { ReadDbaseTable(path); },
                testing::ThrowsMessage<UnfitFile>(
                    testing::StrEq((path + " cannot be a dBase table: " + reason + ".").toStdString())));
  }
  // 1.5 GB of zeros: a header that shows no fields.
  QFile zeros(path);
  // Opening for writing alone empties the file of the last case, so the resize leaves nothing but
  // zeros. At 1,500 MB it is larger than the 1,024 MB bound, so the refusal has to come from the
  // header.
  ASSERT_TRUE(zeros.open(QIODevice::WriteOnly) && zeros.resize(1'572'864'000));
  zeros.close();
  EXPECT_THAT([&] { ReadDbaseTable(path); },
              testing::ThrowsMessage<UnfitFile>(testing::HasSubstr("cannot be a dBase table: it has no fields.")));

  // The accepted counterpart of the cases above: both counts at their limits, with records of 256
  // bytes, about 8 MB in all.
  ClaimingTable(path, 32'767, std::vector(255, 1));
  EXPECT_EQ(ReadDbaseTable(path).records.size(), 32'767) << "The most records of the most fields";
}

// A table is judged by the records that it holds: those deleted are never read, and do not count against the most.
TEST_F(Dbase, HoldsAtMost32767RecordsBesidesTheDeletedOnes) {
  const QString path = Path("deleted.dbf");
  // Writes a fresh table, which drops the marks of an earlier call, and then puts an asterisk in
  // the first byte of each listed record. Records count from 0 here: record 5 starts at 65 + 5 * 5
  // = 90. ReadWrite keeps the contents when the file is opened again.
  const auto deleting = [&](std::uint32_t records, std::vector<std::uint32_t> deleted) {
    ClaimingTable(path, records, {4});
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 headerLength = 32 + 32 + 1, recordLength = 1 + 4;
    for (const std::uint32_t record : deleted)
      EXPECT_TRUE(file.seek(headerLength + record * recordLength) && file.write("*", 1) == 1);
  };
  // The header claims 32,770 records, above the limit. Three deletions, the first and the last
  // record among them, bring it to exactly 32,767; with two deletions, one too many remain.
  deleting(32'770, {0, 5, 32'769});
  EXPECT_EQ(ReadDbaseTable(path).records.size(), 32'767);
  deleting(32'770, {0, 5});
  EXPECT_THAT([&] { ReadDbaseTable(path); },
              testing::ThrowsMessage<UnfitFile>(testing::StrEq(
                  (path + " cannot be a dBase table: it has 32,768 records besides 2 deleted ones, and a dBase table "
                          "has at most 32,767.")
                      .toStdString())));
}

TEST_F(Dbase, TemplatesPairByPositionAndClearNothing) {
  FieldPairing pairing(4, 10);
  // Field 1 goes to column 5 and is then moved to column 6, so column 5 is left without a field
  // and FieldOf gives 0 for it. The template holds one line for each field, with 0 for a field
  // that has no column.
  pairing.Pair(1, 5);
  pairing.Pair(1, 6);
  pairing.Pair(2, 7);
  EXPECT_EQ(pairing.FieldOf(5), 0);
  pairing.SaveTemplate(Path("saved.sit"));
  EXPECT_EQ(ReadFile(Path("saved.sit")), "6\r\n7\r\n0\r\n0\r\n");

  // A comma parts values as a line break does, so this gives three values for four fields. They
  // are taken before the failure is thrown: 1 replaces 6, the 0 leaves field 2 at column 7, and 99
  // is kept although the pairing was made for 10 columns.
  EXPECT_THROW(pairing.LoadTemplate(FileWith("1\r\n0,99\r\n")), Failure);  // One value short.

  EXPECT_THAT(pairing.Columns(), ElementsAre(1, 7, 99, 0));
  EXPECT_EQ(pairing.FieldOf(1), 1);
}

// A grid of a key, a text, a rating from 0 to 5 and a decimal from 1 to 99.
class Merging : public Scratch {
 protected:
  Merging() {
    grid.ApplyToColumn(1, {.kind = CellKind::Number, .range = Range{0, 99999.99}});
    grid.ApplyToColumn(3, {.kind = CellKind::Whole, .range = Range{0, 5}});
    grid.ApplyToColumn(4, {.kind = CellKind::Number, .range = Range{1, 99}});
    grid.ColumnAt(4).heading = "Curve";
  }

  // Merges records of the fields KEY and DATA into the grid.
  bool Merge(const Table<int>& columns, const Table<Table<QString>>& records,
             const ImportKind& kind = kFacilityImport) {
    const DbaseTable table{{{"KEY"}, {"DATA"}}, records};
    // The question goes through the same feedback as the messages, so tests find it in
    // feedback.messages and set the reply with feedback.answer.
    const auto ask = [&](const QString& question) { return feedback.Confirm(question); };
    const GridMerge merge = MergeTable(table, columns, {kind, grid, maximum, ask}, check, feedback);
    // Notes are passed on after MergeTable returns, so a question that it asked stands before them
    // in feedback.messages, whatever record it came from.
    for (const QString& note : merge.notes.Lines()) feedback.Message(note);
    // The new rows must exist before the cells are set, since a cell may belong to a row that this
    // merge adds.
    grid.SetRows(grid.Rows() + merge.newRows);
    for (const auto& [row, col, value, record] : merge.cells) grid.Set(row, col, value);
    return merge.complete;
  }

  Sheet grid{0, 4};
  int maximum = 100;
  RangeCheck check;
};

TEST_F(Merging, RefusesAnUnsoundPairing) {
  // The list gives the grid column of each field in turn. Here neither field goes to column 1, the
  // key; in the next call DATA, the second field, goes to column 33 of a grid that has four.
  EXPECT_FALSE(Merge({2, 3}, {{"1", "1"}}));
  EXPECT_FALSE(Merge({1, 33}, {{"1", "1"}}, kSectorImport));
  EXPECT_THAT(feedback.messages, ElementsAre("The database does not have the required map key field",
                                             "Row 2 in the dBase grid has invalid information. "));
  EXPECT_EQ(grid.Rows(), 0);
}

TEST_F(Merging, UpdatesTheRowsItFindsAndAppendsTheRest) {
  grid.Append({12, "old"});
  grid.Append({3, "untouched"});
  // Keys are compared as numbers: 12.00 finds the row of key 12, and 7.10 repeats 7.1. The record
  // with key 0 is passed over without a message, and records left out do not make the merge
  // incomplete.
  EXPECT_TRUE(
      Merge({1, 2}, {{"12.00", "new"}, {"0", "x"}, {"12A", "x"}, {"7.1", "first"}, {"7.10", "second"}, {"  ", "x"}}));
  EXPECT_THAT(ColumnTexts(grid, 1), ElementsAre("12", "3", "7.1"));
  EXPECT_THAT(ColumnTexts(grid, 2), ElementsAre("new", "untouched", "first"));
  EXPECT_THAT(feedback.messages, ElementsAre("Row 3: Database has a nonnumeric map key of 12A -- record ignored",
                                             "Row 5, key: 7.1 is given twice: row 4 has it too.  The row is left out.",
                                             "Row 6: Database has a blank map key -- record ignored"));
}

TEST_F(Merging, AKeyThatCannotBeKeptIsNeverMergedIntoAnother) {
  grid.Append({1, "old"});
  // Rounded to two decimals, 1.004 would become 1 and overwrite the row that has that key, so it
  // is refused instead.
  EXPECT_TRUE(Merge({1, 2}, {{"1.004", "new"}, {"100000", "far"}}));
  EXPECT_THAT(ColumnTexts(grid, 2), ElementsAre("old"));
  EXPECT_THAT(feedback.messages,
              ElementsAre("Row 1, key: 1.004 cannot be taken.  Enter a number from 0 to 99,999.99, with at most 2 "
                          "decimals.  The row is left out.",
                          "Row 2, key: 100000 cannot be taken.  Enter a number from 0 to 99,999.99, with at most 2 "
                          "decimals.  The row is left out."));
}

TEST_F(Merging, AnEmptyGridTakesEveryRecordOnceTheMaximumMayGrow) {
  maximum = 2;
  // The question counts all 3 records, although the second turns out to repeat a key and just two
  // rows are added. The key x becomes 0 and its record is kept.
  EXPECT_TRUE(Merge({1, 4}, {{"5", "10"}, {"5", "20"}, {"x", "30"}}, kSectorImport));
  EXPECT_THAT(ColumnTexts(grid, 1), ElementsAre("5", "0"));
  EXPECT_THAT(ColumnTexts(grid, 4), ElementsAre("10", "30"));
  EXPECT_THAT(
      feedback.messages,
      ElementsAre("The database has 3 sectors,  but the maximum is 2.  "
                  "This program will increase the maximum unless you press cancel.",
                  "Row 2, key: 5 is given twice: row 1 has it too.  The row is left out.",
                  "Row 3: Sector x error.  The  data in KEY is x.  It should be numeric.  0 will be substituted."));
}

TEST_F(Merging, CancelAtTheMaximumKeepsWhatCameBefore) {
  grid.Append({1, "old"});
  maximum = 2;
  feedback.answer = false;
  // Key 1 updates its row and key 2 fills the grid to its maximum of 2. Key 3 needs a third row,
  // so the question is asked, and the refusal ends the merge: the last record, which would have
  // changed a to d, is not reached.
  EXPECT_FALSE(Merge({1, 2}, {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"1", "d"}}));
  EXPECT_THAT(ColumnTexts(grid, 2), ElementsAre("a", "b"));
  EXPECT_THAT(feedback.messages,
              ElementsAre(HasText("increase the facility maximum"),
                          "Please note that 2 rows of dBase information have been used to update the facility grid"));

  feedback.messages.clear();
  feedback.answer = true;
  // Both records lie beyond the maximum, but one question covers them.
  EXPECT_TRUE(Merge({1, 2}, {{"3", "c"}, {"4", "d"}}));
  EXPECT_EQ(feedback.messages.size(), 1);
}

// Every one is noted, for the list that the analyst sees before anything changes.
TEST_F(Merging, ReplacesBadValuesAndNotesEachOne) {
  Merge({1, 4}, {{"1", ""}, {"2", "n/a"}, {"3", "99"}});
  EXPECT_THAT(ColumnTexts(grid, 4), ElementsAre("1", "1", "99"));
  Table<Table<QString>> records;
  for (const int key : std::views::iota(3, 12)) records.Append({ShortText(key), "6"});
  Merge({1, 3}, records);
  EXPECT_EQ(grid.Number(3, 3), 1);

  // The check counts across both merges: two from the first, where the empty text and n/a fail and
  // 99 is just allowed, and nine from the second, for keys 3 to 11.
  EXPECT_EQ(check.ErrorCount(), 11);
  ASSERT_EQ(feedback.messages.size(), 11);
  EXPECT_EQ(feedback.messages[0],
            "Row 1: Facility 1 error.  The  data in Curve is 0.  The max is 99.  1 will be substituted.");
  EXPECT_EQ(feedback.messages[10],
            "Row 9: Facility 11 error.  The  data in DATA is 6.  The range is 0 to 5.  1 will be substituted.");
}

// A draw below 1 is taken as 1, as the model reads it, and the list says so, rather than a draw of 0 that Save refuses
// later.
TEST_F(Dbase, ADrawBelowOneIsTakenAsOneAndNamed) {
  const std::vector<FieldRule> rules{RuleOf<Facility>(&Facility::Key), RuleOf<Facility>(&Facility::Draw)};
  Sheet grid(0, 2);
  for (const int col : OneTo(grid.Columns())) {
    grid.ColumnAt(col).heading = rules[col - 1].name;
    grid.ApplyToColumn(col, CellStyle(rules[col - 1]));
  }
  const DbaseTable table{{{"KEY"}, {"DRAW"}}, {{"1", "0"}, {"2", "0.5"}, {"3", "85"}}};
  const auto ask = [](const QString&) { return true; };
  // Gives the merge the rule of each grid column, which is what makes it name a changed value in
  // the words of that rule. Columns count from 1 and the vector from 0.
  const ColumnRules rulesOf = [&](int col) { return std::optional(rules[col - 1]); };
  RangeCheck check;
  const GridMerge merge = MergeTable(table, {1, 2}, {kFacilityImport, grid, 10, ask, rulesOf}, check, feedback);
  EXPECT_THAT(merge.notes.Lines(),
              ElementsAre("Row 1, draw: 0 would be taken as 1", "Row 2, draw: 0.5 would be taken as 1"));
  // The cells are read straight from the answer and the grid is left as it was. They come record
  // by record, key first, with the draws 0 and 0.5 already changed to 1.
  std::vector<QString> written;
  for (const MergedCell& cell : merge.cells) written.push_back(cell.value.Text());
  EXPECT_THAT(written, ElementsAre("1", "1", "2", "1", "3", "85"));
}

// A facility grid of the columns that the door describes: free texts are cut, codes kept whole, fractions into whole
// numbers rounded, each named; the range check still substitutes.
TEST_F(Dbase, EachValueGoesThroughTheDoorOfItsColumn) {
  const std::vector<FieldRule> rules{RuleOf<Facility>(&Facility::Key),
                                     RuleOf<Facility>(&Facility::Name),
                                     RuleOf<Facility>(Inside(&Facility::Extra, &FacilityExtra::State)),
                                     RuleOf<Facility>(&Facility::Comment),
                                     RuleOf<Facility>(&Facility::Checkouts),
                                     RuleOf<Facility>(&Facility::Parking)};
  Sheet grid(0, static_cast<int>(rules.size()));
  for (const int col : OneTo(grid.Columns())) {
    grid.ColumnAt(col).heading = rules[col - 1].name;
    grid.ApplyToColumn(col, CellStyle(rules[col - 1]));
  }
  // Record 1 is changed but kept: halves go to the even number, so 2.5 becomes 2 and 75.5 becomes
  // 76. Records 2 and 4 each hold one refused value, which drops the whole record. Record 3 has a
  // number out of range, which is replaced.
  const DbaseTable table{{{"KEY"}, {"NAME"}, {"STATE"}, {"REMARK"}, {"CHECKOUTS"}, {"PARKING"}},
                         {{"1", "Quillfern Drug Stores West", "IN", "ABCDEFGHIJ", "2.5", "75.5"},
                          {"2", "Quillfern Drug Stores East", "IND", "", "1", "1"},
                          {"3", "Third", "OH", "", "150", "10"},
                          {"4", QString("Fo") + QChar(0x81) + "rth", "OH", "", "1", "1"}}};
  const auto ask = [](const QString&) { return true; };
  const ColumnRules rulesOf = [&](int col) { return std::optional(rules[col - 1]); };
  RangeCheck check;
  const GridMerge merge =
      MergeTable(table, {1, 2, 3, 4, 5, 6}, {kFacilityImport, grid, 10, ask, rulesOf}, check, feedback);

  EXPECT_THAT(merge.notes.Lines(),
              ElementsAre("Row 1, name: 'Quillfern Drug Stores West' would be cut to 16 characters",
                          "Row 1, comment: 'ABCDEFGHIJ' would be cut to 8 characters",
                          "Row 1, checkouts: 2.5 would be rounded to 2", "Row 1, parking: 75.5 would be rounded to 76",
                          "Row 2, name: 'Quillfern Drug Stores East' would be cut to 16 characters",
                          "Row 2, state: 'IND' cannot be taken.  The text is too long: it has 3 characters, and may "
                          "have at most 2.  The row is left out.",
                          "Row 3: Facility 3 error.  The  data in CHECKOUTS is 150.  The range is 0 to 100.  1 will be "
                          "substituted.",
                          "Row 4, name: 'Fo[0x81]rth' cannot be taken.  The text holds a control character at "
                          "character 3, which it may not.  The row is left out."));
  // Two of the four records remain, giving twelve cells. The key and the cut name of record 2 are
  // absent although they come before its refused state, so a refusal leaves no part of a record
  // behind.
  EXPECT_EQ(merge.newRows, 2);
  std::vector<QString> written;
  for (const MergedCell& cell : merge.cells) written.push_back(cell.value.Text());
  EXPECT_THAT(written,
              ElementsAre("1", "Quillfern Drug S", "IN", "ABCDEFGH", "2", "76", "3", "Third", "OH", "", "1", "10"));
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace tarvo
