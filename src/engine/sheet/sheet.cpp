/*
 * Stores a sheet as rows of cells, counted from 1, and lets callers fill, style, reshape and sort
 * it. Each distinct format is kept once in formats_ and cells refer to it by number; a cell marked
 * kColumnFormat takes the format of its column instead. Put writes a value through Set and a style
 * through Restyled, and Row and Append are built on Put. A row has either no cells at all or one
 * for each column, which the methods that change the columns preserve. A sheet may also have a
 * source, which is asked for values that the cells do not hold.
 */
#include "engine/sheet/sheet.h"

#include <algorithm>
#include <bit>

#include "engine/base/digest.h"
#include "engine/base/row_workers.h"

namespace tarvo {
namespace {

// A style that changes nothing, kept rather than made afresh for each cell that is asked about.
constexpr Style kPlain;

}  // namespace

Sheet::Sheet(int rows, int columns) {
  SetColumns(columns);
  SetRows(rows);
}

// Copies of the pointer share one source, which cannot be changed through them.
Sheet::Sheet(int rows, int columns, CellSource source) : Sheet(rows, columns) {
  source_ = std::make_shared<const CellSource>(std::move(source));
}

// Needs a source, which is not tested for here.
Value Sheet::Unheld(int row, int col) const { return columns_.Has(col) ? (*source_)(row, col) : Value(); }

// Each column's digest covers its label, hidden flag and format, then the kind, content and format
// of its cell in each row. Formats go in by their own digests rather than their numbers, which
// depend on the order in which they were first used.
std::vector<std::uint64_t> Sheet::ColumnDigests() const {
  std::vector<std::uint64_t> formats;
  formats.reserve(formats_.size());
  for (const Format& format : formats_) formats.push_back(DigestOf(format));
  // Sized beforehand, so that each call below writes just its own element and the calls need no
  // particular order.
  std::vector<std::uint64_t> digests(Columns());
  ForEachLightRow(Columns(), Rows(), [&](int col) {
    const FormatId own = columns_[col].format;
    std::uint64_t digest = MixedDigest(MixedDigest(qHash(ColumnLabel(col)), columns_[col].hidden), formats[own]);
    for (const int row : rows_.Indexes()) {
      const Line& line = rows_[row];
      const Cell cell = line.cells.Has(col) ? line.cells[col] : Cell();
      Cell::Holds holds = cell.holds;
      // For a text cell, number is the position of the text in line.texts, which says nothing
      // about the content; the text itself is hashed.
      std::uint64_t content = holds == Cell::Holds::Text ? qHash(line.texts[static_cast<int>(cell.number)])
                                                         : std::bit_cast<std::uint64_t>(cell.number);
      if (holds == Cell::Holds::Nothing && source_) {  // Digested as though the sheet held it.
        const Value value = (*source_)(row, col);
        holds = value.IsText() ? Cell::Holds::Text : value.IsNumber() ? Cell::Holds::Number : Cell::Holds::Nothing;
        content = value.IsText() ? qHash(value.Text()) : std::bit_cast<std::uint64_t>(value.Number());
      }
      // Keeps apart a number and a text whose contents happen to give the same 64 bits.
      digest = MixedDigest(digest, static_cast<std::uint64_t>(holds));
      digest = MixedDigest(digest, content);
      // A cell that defers to its column and one that names the same format outright are digested
      // alike.
      digest = MixedDigest(digest, formats[cell.format == kColumnFormat ? own : cell.format]);
    }
    digests[col - 1] = digest;
  });
  return digests;
}

Block Sheet::Used() const {
  if (source_) return All();
  Block used;
  for (const int row : rows_.Indexes()) {
    // Cells that have a format but hold nothing do not count. Rows filled up to columns 3 and 2
    // give a col2 of 3.
    int last = rows_[row].cells.size();
    while (last > 0 && rows_[row].cells[last].holds == Cell::Holds::Nothing) --last;
    if (last > 0) used.row2 = row;
    used.col2 = std::max(used.col2, last);
  }
  return used;
}

void Sheet::Set(int row, int col, const Value& value) {
  // An empty value is not worth giving a bare row its cells.
  if (!Has(row, col) || (value.IsEmpty() && !rows_[row].cells.Has(col))) return;
  Line& line = rows_[row];
  Cell& cell = CellsOf(row)[col];
  if (value.IsText()) {
    // A text written over a text reuses its place in line.texts; otherwise a new place is added
    // and its position kept in number.
    if (cell.holds != Cell::Holds::Text) cell.number = line.texts.Append({});
    line.texts[static_cast<int>(cell.number)] = value.Text();
    cell.holds = Cell::Holds::Text;
  } else {
    cell.number = value.Number();
    cell.holds = value.IsNumber() ? Cell::Holds::Number : Cell::Holds::Nothing;
  }
}

// The style is laid over the format that the cell has, so a second Put adds to the first. Outside
// the sheet nothing is written.
void Sheet::Put(int row, int col, const Entry& entry) {
  Set(row, col, entry.value);
  // Apply to the one cell, without its loops: every entry of a report passes through here.
  if (entry.style != kPlain && Has(row, col)) CellsOf(row)[col].format = Restyled(FormatIdAt(row, col), entry.style);
}

void Sheet::Row(int row, const Style& style, const std::vector<Entry>& entries) {
  // Rows are added as needed but columns are not: of five entries in a sheet of three columns, the
  // last two are dropped.
  if (row > Rows()) SetRows(row);
  int col = 0;
  // Most rows have no style of their own, and then each entry is written as it stands, without a copy.
  if (style == kPlain) {
    for (const Entry& entry : entries) Put(row, ++col, entry);
  } else {
    for (const Entry& entry : entries) Put(row, ++col, style | entry);
  }
}

int Sheet::Append(const Style& style, const std::vector<Entry>& entries) {
  Row(Rows() + 1, style, entries);
  return Rows();
}

void Sheet::Apply(const Block& block, const Style& style) {
  const Block cells = Clipped(block);
  if (cells.IsEmpty()) return;  // Else a row would hold cells for nothing.
  // Neighbouring cells mostly have one format, so the last change is remembered.
  FormatId before = kColumnFormat;
  // The first cell always calls Restyled, since a format that has been looked up through its
  // column no longer equals kColumnFormat.
  FormatId after = kColumnFormat;
  for (int row = cells.row; row <= cells.row2; ++row) {
    Table<Cell>& line = CellsOf(row);
    for (int col = cells.col; col <= cells.col2; ++col) {
      const FormatId own = line[col].format;
      if (const FormatId format = own == kColumnFormat ? columns_[col].format : own; format != before) {
        before = format;
        after = Restyled(format, style);
      }
      line[col].format = after;
    }
  }
}

// Each side is a strip one cell thick. Borders add up, so a corner cell gets both its edges and a
// block of one cell all four. A side that lies beyond the sheet is clipped away and not drawn.
void Sheet::Outline(const Block& block) {
  Apply({block.row, block.col, block.row, block.col2}, {.borders = Edge::Top});
  Apply({block.row2, block.col, block.row2, block.col2}, {.borders = Edge::Bottom});
  Apply({block.row, block.col, block.row2, block.col}, {.borders = Edge::Left});
  Apply({block.row, block.col2, block.row2, block.col2}, {.borders = Edge::Right});
}

void Sheet::ApplyToColumn(int col, const Style& style) {
  if (!columns_.Has(col)) return;
  // Reaches the cells that defer to the column. Those with a format of their own are restyled one
  // by one below and keep their other differences.
  columns_[col].format = Restyled(columns_[col].format, style);
  for (Line& line : rows_) {
    if (!line.cells.Has(col)) continue;
    FormatId& format = line.cells[col].format;
    if (format != kColumnFormat) format = Restyled(format, style);
  }
}

void Sheet::ResetFormats(const Block& block) {
  const Block cells = Clipped(block);
  for (int row = cells.row; row <= cells.row2; ++row) {
    if (rows_[row].cells.empty()) continue;
    for (int col = cells.col; col <= cells.col2; ++col) rows_[row].cells[col].format = kColumnFormat;
  }
}

QString Sheet::ColumnLabel(int col) const {
  return columns_[col].heading.isEmpty() ? ColumnLetters(col) : columns_[col].heading;
}

QString Sheet::RowLabel(int row) const { return rows_[row].heading.isEmpty() ? ShortText(row) : rows_[row].heading; }

void Sheet::SetRowHeading(int row, const QString& heading) {
  if (rows_.Has(row)) rows_[row].heading = heading;
}

void Sheet::SetRowHeight(int row, double lines) {
  if (rows_.Has(row)) rows_[row].height = lines;
}

void Sheet::KeepTogether(int firstRow, int lastRow) {
  // The last row is left unmarked, so that a break may follow it: 3 to 5 marks rows 3 and 4.
  for (int row = std::max(firstRow, 1); row < std::min(lastRow, Rows()); ++row) rows_[row].keptWithNext = true;
}

void Sheet::SetRows(int count) { rows_.Resize(std::max(count, 0)); }

void Sheet::SetColumns(int count) {
  columns_.Resize(std::max(count, 0));
  for (Line& line : rows_) {
    if (!line.cells.empty()) line.cells.Resize(Columns());
  }
}

void Sheet::InsertRow(int row) {
  // Rows() + 1 is allowed and adds the row at the end.
  if (row >= 1 && row <= Rows() + 1) rows_.Insert(row, {});
}

void Sheet::DeleteRow(int row) {
  if (rows_.Has(row)) rows_.Remove(row);
}

void Sheet::SpaceColumns(double width) {
  // With no columns the size worked out below would be -1.
  if (Columns() == 0) return;
  const auto space = []<class T>(Table<T>& items, const T& gap) {
    Table<T> spaced(2 * items.size() - 1, gap);
    // Column c moves to 2c - 1: three columns become five, the old ones at 1, 3 and 5 with gaps at
    // 2 and 4.
    for (const int col : items.Indexes()) spaced[2 * col - 1] = std::move(items[col]);
    items = std::move(spaced);
  };
  space(columns_, StyledColumn{{.width = width}});
  for (Line& line : rows_) {
    if (!line.cells.empty()) space(line.cells, Cell());
  }
  // Two frozen columns become three, as the gap between them is frozen too. The formula would turn
  // 0 into -1.
  if (look.frozenColumns > 0) look.frozenColumns = 2 * look.frozenColumns - 1;
}

void Sheet::DeleteColumn(int col) {
  if (!columns_.Has(col)) return;
  columns_.Remove(col);
  for (Line& line : rows_) {
    if (!line.cells.empty()) line.cells.Remove(col);
  }
}

// Whole lines move, with their headings and heights. Positions are sorted rather than lines: keys
// 30, 10, 20 ascending give the positions 1, 2, 0, so the second line comes first. Equal keys keep
// their order.
void Sheet::SortRows(int firstRow, int lastRow, int col, Qt::SortOrder order) {
  const Block range = Clipped({firstRow, col, lastRow, col});
  if (range.IsEmpty()) return;
  std::vector<Value> keys;
  std::vector<Line> lines;
  std::vector<std::size_t> sorted;
  for (int row = range.row; row <= range.row2; ++row) {
    sorted.push_back(keys.size());
    // Must be read before the next statement empties the row.
    keys.push_back(At(row, col));
    lines.push_back(std::move(rows_[row]));
  }
  std::ranges::stable_sort(
      sorted, [&keys, order](std::size_t a, std::size_t b) { return SortsBefore(keys[a], keys[b], order); });
  for (int row = range.row; const std::size_t line : sorted) rows_[row++] = std::move(lines[line]);
}

// A block wholly outside comes back with its end before its start, and loops over it do not run.
Block Sheet::Clipped(const Block& block) const {
  return {std::max(block.row, 1), std::max(block.col, 1), std::min(block.row2, Rows()),
          std::min(block.col2, Columns())};
}

// A format in the list is not altered, since many cells may share it; a new combination is added
// instead. Expects a real format number, not kColumnFormat.
Sheet::FormatId Sheet::Restyled(FormatId format, const Style& style) {
  if (format == lastRestyle_.from && style == lastRestyle_.by) return lastRestyle_.to;
  const Format restyled = formats_[format].With(style);
  // The number offered is the position at which push_back then puts the format, so the two steps
  // belong together.
  const auto [known, added] = formatIds_.try_emplace(restyled, FormatId(formats_.size()));
  if (added) formats_.push_back(restyled);
  lastRestyle_ = {format, style, known->second};
  return known->second;
}

QString ColumnLetters(int col) {
  QString letters;
  // There is no letter for zero, hence the col - 1: 26 gives "Z", while 28 gives "B", then 27 / 26
  // = 1 gives "A", making "AB". Zero or less gives an empty text.
  for (; col > 0; col = (col - 1) / 26) letters.prepend(QChar(u'A' + (col - 1) % 26));
  return letters;
}

}  // namespace tarvo
