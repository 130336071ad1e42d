/*
 * Cuts a sheet into worksheets, encodes them in memory as BIFF8 records and packs these into a
 * compound file. The Workbook constructor writes the worksheets first, and in doing so collects
 * the texts and cell formats that the cells refer to by number. Stream then puts the globals in
 * front, as they hold those finished tables and the place of each worksheet. WriteCompoundFile
 * checks the size, has libgsf build the container in memory and calls WriteFile last, so that an
 * earlier failure leaves the path untouched.
 */
#include "engine/sheet/xls_file.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/sheet/xls_records.h"

namespace tarvo {
namespace {

using namespace xls;

constexpr int kWorksheetRows = 65536;
constexpr int kWorksheetColumns = 256;
constexpr Word kUtf16 = 1200;

enum class Substream : Word { Globals = 0x05, Worksheet = 0x10 };

void PutBof(PackedWriter& out, Substream kind) {
  constexpr Word kBiff8 = 0x0600;
  constexpr Word kBuild = 0x0DBB;
  constexpr Word kBuildYear = 1996;
  Put(out, Id::Bof, kBiff8, kind, kBuild, kBuildYear, Long{0}, Long{6});
}

Failure TooLarge(qint64 largest) {
  return {ErrorNumber::DeviceError,
          "The sheet is too large for an .xls file, which holds at most " + Masked(largest, u"#,##0") + " bytes."};
}

// The bytes of the compound file that libgsf makes around one stream of `length` bytes, in sectors of 512: the
// header, the stream's sectors, one directory sector, and the allocation table, one sector for every 128 sectors, its
// own included. The header lists the first 109 table sectors; each further sector of the list names 127 more. A
// stream under 4,096 bytes is kept in 64-byte sectors instead, which take a table of their own.
qint64 CompoundFileSize(qint64 length) {
  // A stream of 5,000 bytes takes 10 sectors, 1 for the directory and 1 for the table: with the
  // header, 13 sectors or 6,656 bytes. One of 100 bytes takes 2 small sectors, which fit in 1
  // sector, and 1 more for their own table: 5 sectors in all, or 2,560 bytes.
  constexpr qint64 kSector = 512, kMiniSector = 64, kSmallStream = 4096, kEntry = 4;
  const auto sectorsFor = [](qint64 bytes, qint64 size) { return (bytes + size - 1) / size; };
  qint64 sectors = 1;
  if (length >= kSmallStream) {
    sectors += sectorsFor(length, kSector);
  } else if (length > 0) {
    const qint64 miniSectors = sectorsFor(length, kMiniSector);
    sectors += sectorsFor(miniSectors * kMiniSector, kSector) + sectorsFor(miniSectors * kEntry, kSector);
  }
  constexpr qint64 kEntriesPerSector = kSector / kEntry, kListedInHeader = 109;
  qint64 table = 0, lists = 0;
  // The table needs entries for its own sectors and for the lists too, so a sector added may call
  // for another; the loop ends once the entries cover them all.
  while (table * kEntriesPerSector < sectors + table + lists) {
    ++table;
    lists = sectorsFor(std::max(table - kListedInHeader, qint64{0}), kEntriesPerSector - 1);
  }
  return kSector * (1 + sectors + table + lists);
}

// All encoding of cells happens in the constructor; later calls only read the result. The sheet is
// held by reference and must outlive the object.
class Workbook {
 public:
  // Refuses as soon as the worksheets alone take more than `largest` bytes, which no file around them could hold.
  Workbook(const Sheet& sheet, HeadingRow headings, qint64 largest)
      : sheet_(sheet), firstRow_(headings == HeadingRow::With ? 0 : 1), largest_(largest), formats_(sheet.look) {
    // The lower bounds here and in the column loop give a sheet without rows or columns one
    // worksheet all the same.
    const int lastRow = std::max(sheet.Rows(), firstRow_);
    // Without headings, 70,000 rows make blocks of rows 1 to 65,536 and 65,537 to 70,000. With
    // headings, row 0 takes up a place and the second block begins at row 65,536.
    for (int row = firstRow_; row <= lastRow; row += kWorksheetRows) {
      for (int col = 1; col <= std::max(sheet.Columns(), 1); col += kWorksheetColumns) {
        AddWorksheet({row, col, std::min(row + kWorksheetRows - 1, sheet.Rows()),
                      std::min(col + kWorksheetColumns - 1, sheet.Columns())});
      }
    }
  }

  int Worksheets() const { return static_cast<int>(starts_.size()); }

  // The globals say where each worksheet starts, which depends on their own length.
  QList<QByteArray> Stream() const { return {Globals(Globals(0).size()), worksheets_.Bytes()}; }

 private:
  // `length` goes only into fields of fixed width, so a first pass with 0 has the same size as the
  // final one. The tables must be complete by now, as the worksheets already carry their numbers.
  QByteArray Globals(qsizetype length) const {
    PackedWriter out;
    PutBof(out, Substream::Globals);
    Put(out, Id::CodePage, kUtf16);
    constexpr Word kScrollBarsAndTabs = 0x38;
    Put(out, Id::Window1, Long{0}, Word{18000}, Word{11000}, kScrollBarsAndTabs, Long{0}, Word{1}, Word{600});
    formats_.Write(out);
    for (int number = 0; const qsizetype start : starts_) {
      const QString name = "Sheet" + ShortText(++number);
      PackedWriter body;
      body(static_cast<Long>(length + start), Word{0}, static_cast<Byte>(name.size()));
      PutCharacters(body, name);
      PutBody(out, Id::BoundSheet, body);
    }
    strings_.Write(out);
    Put(out, Id::Eof);
    return out.Bytes();
  }

  // Row 0 stands for the headings.
  void AddWorksheet(const Block& block) {
    starts_.push_back(worksheets_.Position());
    PutBof(worksheets_, Substream::Worksheet);
    for (int col = block.col; col <= block.col2; ++col) PutColumn(col - block.col, sheet_.ColumnAt(col));
    Put(worksheets_, Id::Dimensions, Long{0}, static_cast<Long>(block.row2 - block.row + 1), Word{0},
        static_cast<Word>(block.col2 - block.col + 1), Word{0});
    const Format heading = Format().With(kBold | kCentre);
    for (int row = block.row; row <= block.row2; ++row) {
      // The position counts all worksheets so far. The test comes before each row, so the last row
      // may still overstep the limit; the check in WriteCompoundFile covers that.
      if (worksheets_.Position() > largest_) throw TooLarge(largest_);
      for (int col = block.col; col <= block.col2; ++col) {
        PutCell(row - block.row, col - block.col, row == 0 ? sheet_.ColumnLabel(col).simplified() : sheet_.At(row, col),
                row == 0 ? heading : sheet_.FormatAt(row, col));
      }
    }
    PutWindow(block);
    Put(worksheets_, Id::Eof);
  }

  void PutColumn(Word col, const Column& column) {
    constexpr double kUnitsPerCharacter = 256 * 1.2;  // Excel's character is a digit; ours is a little wider.
    // A width of 10 becomes 3,072 units. The clamp keeps the value within the 16 bits of the
    // field.
    const auto width = static_cast<Word>(std::clamp(column.width * kUnitsPerCharacter, 0.0, 65280.0));
    Put(worksheets_, Id::ColInfo, col, col, width, formats_.IndexOf({}), Word{column.hidden}, Word{0});
  }

  // Row and column count from 0 within the worksheet, so the last row, 65,535, just fits a Word.
  // An empty cell gets a record only if a border or a background has to show, and a number that is
  // infinite or NaN goes out as its text.
  void PutCell(Word row, Word col, const Value& value, const Format& format) {
    if (value.IsEmpty()) {
      if (format.borders != 0 || format.background != kWhite)
        Put(worksheets_, Id::Blank, row, col, formats_.IndexOf(format));
    } else if (value.IsNumber() && std::isfinite(value.Number())) {
      // The mask of a whole number would only round what is shown, 2.7 to 3; cutting the value
      // itself stores 2.
      const double number = format.kind == CellKind::Whole ? std::trunc(value.Number()) : value.Number();
      Put(worksheets_, Id::Number, row, col, formats_.IndexOf(format), number);
    } else {
      Put(worksheets_, Id::LabelSst, row, col, formats_.IndexOf(format), strings_.IndexOf(value.Text()));
    }
  }

  void PutWindow(const Block& block) {
    // Only worksheets at the top freeze rows, and only those at the left freeze columns. With
    // headings firstRow_ is 0, so the heading row is frozen as well: 2 frozen rows become 3.
    const auto rows = static_cast<Word>(block.row == firstRow_ ? sheet_.look.frozenRows + 1 - firstRow_ : 0);
    const auto columns = static_cast<Word>(block.col == 1 ? sheet_.look.frozenColumns : 0);
    const bool frozen = rows > 0 || columns > 0;
    constexpr Word kUsual = 0x00B4;
    constexpr Word kGridLines = 0x0002;
    constexpr Word kFrozen = 0x0108;
    constexpr Word kShownFirst = 0x0600;
    // AddWorksheet has already listed the current worksheet in starts_, so a count of 1 means the
    // first one.
    const Word options = kUsual | (sheet_.look.gridLines ? kGridLines : 0) | (frozen ? kFrozen : 0) |
                         (Worksheets() == 1 ? kShownFirst : 0);
    Put(worksheets_, Id::Window2, options, Long{0}, Long{0x40}, Long{0}, Long{0});
    // The active pane is 0, bottom right, when both are frozen, 2, bottom left, for rows alone,
    // and 1, top right, for columns alone. The frozen counts also serve as the first row and
    // column of the scrolling part, since those count from 0.
    const Word scrollingPane = (rows > 0 ? 0 : 1) | (columns > 0 ? 0 : 2);
    if (frozen) Put(worksheets_, Id::Pane, columns, rows, rows, columns, scrollingPane);
  }

  const Sheet& sheet_;
  int firstRow_;
  qint64 largest_;
  CellFormats formats_;
  SharedStrings strings_;
  PackedWriter worksheets_;
  // Offsets within worksheets_, not within the whole stream; Globals adds its own length to them.
  std::vector<qsizetype> starts_;
};

template <class Object>
auto Owned(Object* object) {
  // A null result becomes a Failure here, so callers need no test of their own.
  if (!object) throw Failure(ErrorNumber::OutOfMemory, "Out of memory");
  return std::unique_ptr<Object, decltype(&g_object_unref)>(object, &g_object_unref);
}

void WriteCompoundFile(const QString& path, const QList<QByteArray>& workbook, qint64 largest) {
  const qint64 length = std::accumulate(workbook.begin(), workbook.end(), qint64{0},
                                        [](qint64 sum, const QByteArray& bytes) { return sum + bytes.size(); });
  // Checked before libgsf builds a second copy of the data in memory.
  if (CompoundFileSize(length) > largest) throw TooLarge(largest);
  const auto memory = Owned(gsf_output_memory_new());
  const auto container = Owned(gsf_outfile_msole_new(memory.get()));
  const auto stream = Owned(gsf_outfile_new_child(container.get(), "Workbook", FALSE));
  const bool written = std::ranges::all_of(workbook, [&](const QByteArray& bytes) {
    return gsf_output_write(stream.get(), bytes.size(), reinterpret_cast<const guint8*>(bytes.constData()));
  });
  // The child is closed before its container, and the container before the bytes are fetched,
  // because libgsf completes the directory and the allocation table on closing.
  if (!written || !gsf_output_close(stream.get()) || !gsf_output_close(GSF_OUTPUT(container.get())))
    throw Failure(ErrorNumber::DeviceError, "The workbook could not be put together");
  WriteFile(path, QByteArrayView(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get())),
                                 gsf_output_size(memory.get())));
}

}  // namespace

int WriteXlsFile(const QString& path, const Sheet& sheet, HeadingRow headings, qint64 largest) {
  const Workbook workbook(sheet, headings, largest);
  WriteCompoundFile(path, workbook.Stream(), largest);
  return workbook.Worksheets();
}

}  // namespace tarvo
