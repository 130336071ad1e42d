// A rectangle of cells with their formats, as a value: what a report produces and a grid shows.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/table.h"
#include "engine/sheet/format.h"
#include "engine/sheet/value.h"

namespace tarvo {

// Rows and columns count from 1; both ends are included.
struct Block {
  int row = 1;
  int col = 1;
  int row2 = 0;
  int col2 = 0;

  bool IsEmpty() const { return row2 < row || col2 < col; }
  bool operator==(const Block&) const = default;
};

enum class Orientation { Portrait, Landscape };

// What holds for a sheet as a whole.
struct SheetLook {
  QString fontName = "Arial";
  float fontSize = 9;
  int frozenRows = 0;
  int frozenColumns = 0;
  bool gridLines = true;
  bool textRunsOn = false;  // A text too wide for its cell runs on over empty neighbours.
  Orientation orientation = Orientation::Portrait;
};

// The unit of column widths, in digits. It leaves room for the padding, and for letters wider than digits.
inline constexpr double kDigitsPerCharacter = 1.2;

struct Column {
  QString heading;   // When empty, the column's letter is shown.
  double width = 8;  // Characters.
  bool hidden = false;
  bool keptWithNext = false;  // A printed page does not end between this column and the next.
};

// Values that a sheet shows without holding them, by row and column: for a table too large to hold as cells.
using CellSource = std::function<Value(int row, int col)>;

// A cell takes 16 bytes, and equal formats are held once; a row holds no cells until one of them is written or styled.
// A cell that was never styled has its column's format. Cells outside the sheet read as empty, and writing to them
// does nothing.
class Sheet {
 public:
  Sheet() = default;
  Sheet(int rows, int columns);

  // A sheet whose cells show what `source` gives them: a cell that the sheet holds a value of shows that instead. The
  // source is asked each time a cell is read, so it must be quick and give the same value every time; its rows stay
  // where they are when the sheet's rows are sorted, inserted or deleted.
  Sheet(int rows, int columns, CellSource source);

  SheetLook look;

  int Rows() const { return rows_.size(); }
  int Columns() const { return columns_.size(); }
  Block All() const { return {1, 1, Rows(), Columns()}; }
  bool Has(int row, int col) const { return rows_.Has(row) && columns_.Has(col); }

  // From the first cell to the last row and column that hold a value; all of a sheet over a source.
  Block Used() const;

  // The part of a block that lies inside the sheet.
  Block Clipped(const Block& block) const;

  // By column: a digest of all that its fitted width depends on, its label and its cells' values and formats. Columns
  // that are the same give the same digest, in this sheet or another, and any change gives another.
  std::vector<std::uint64_t> ColumnDigests() const;

  // Inline, with FormatAt, for the loops that visit every cell of a large sheet.
  Value At(int row, int col) const {
    if (!rows_.Has(row)) return {};
    const Line& line = rows_[row];
    if (line.cells.Has(col)) {  // A row that holds cells holds one for each column.
      const Cell& cell = line.cells[col];
      if (cell.holds == Cell::Holds::Number) return cell.number;
      if (cell.holds == Cell::Holds::Text) return line.texts[static_cast<int>(cell.number)];
    }
    return source_ ? Unheld(row, col) : Value();
  }
  double Number(int row, int col) const { return At(row, col).Number(); }
  QString Text(int row, int col) const { return At(row, col).Text(); }
  QString Shown(int row, int col) const { return At(row, col).Shown(FormatAt(row, col)); }
  const Format& FormatAt(int row, int col) const { return formats_[Has(row, col) ? FormatIdAt(row, col) : 0]; }
  const Format& ColumnFormat(int col) const { return formats_[columns_[col].format]; }

  // Set leaves the format alone; Put also styles the cell.
  void Set(int row, int col, const Value& value);
  void Put(int row, int col, const Entry& entry);

  // Writes a row from column 1, adding rows up to it if need be. An entry's own style lies over `style`.
  void Row(int row, const Style& style, const std::vector<Entry>& entries);
  void Row(int row, const std::vector<Entry>& entries) { Row(row, {}, entries); }

  // Adds a row and returns its number.
  int Append(const Style& style, const std::vector<Entry>& entries);
  int Append(const std::vector<Entry>& entries = {}) { return Append({}, entries); }

  void Apply(const Block& block, const Style& style);
  void Outline(const Block& block);

  // Styles every cell of a column, those of rows still to come included.
  void ApplyToColumn(int col, const Style& style);

  // Gives the cells their column's format again.
  void ResetFormats(const Block& block);

  Column& ColumnAt(int col) { return columns_[col]; }
  const Column& ColumnAt(int col) const { return columns_[col]; }

  // The heading, or else the column's letters or the row's number.
  QString ColumnLabel(int col) const;
  QString RowLabel(int row) const;

  // When empty, the row's number is shown.
  const QString& RowHeading(int row) const { return rows_[row].heading; }
  void SetRowHeading(int row, const QString& heading);

  // In lines of text; 1 unless set.
  double RowHeight(int row) const { return rows_[row].height; }
  void SetRowHeight(int row, double lines);

  // The rows are printed on one page, if they fit on one.
  void KeepTogether(int firstRow, int lastRow);
  bool IsKeptWithNext(int row) const { return rows_[row].keptWithNext; }

  void SetRows(int count);
  void SetColumns(int count);
  void InsertRow(int row);
  void DeleteRow(int row);
  void DeleteColumn(int col);

  // Puts an empty column of this width between every two, in one pass: a report may have thousands.
  void SpaceColumns(double width);

  // A stable sort of whole rows by one column. Empty cells come last in either order.
  void SortRows(int firstRow, int lastRow, int col, Qt::SortOrder order = Qt::AscendingOrder);

 private:
  using FormatId = std::uint32_t;
  static constexpr FormatId kColumnFormat = UINT32_MAX;

  struct Cell {
    enum class Holds : std::uint8_t { Nothing, Number, Text };

    double number = 0;  // For a text, its place in the row's texts.
    FormatId format = kColumnFormat;
    Holds holds = Holds::Nothing;
  };
  struct Line {
    Table<Cell> cells;  // None, or one for each column.
    Table<QString> texts;
    QString heading;
    double height = 1;
    bool keptWithNext = false;
  };
  struct StyledColumn : Column {
    FormatId format = 0;
  };

  FormatId FormatIdAt(int row, int col) const {
    const Table<Cell>& cells = rows_[row].cells;
    const FormatId own = cells.Has(col) ? cells[col].format : kColumnFormat;
    return own == kColumnFormat ? columns_[col].format : own;
  }
  // The cells of a row, which it holds from here on. Inline, as every cell written passes through it.
  Table<Cell>& CellsOf(int row) {
    Table<Cell>& cells = rows_[row].cells;
    if (cells.empty()) cells.Resize(Columns());
    return cells;
  }
  // A cell of a row that the sheet holds no value of: what the source gives it. Out of line, so that At stays small
  // enough to be inlined in the loops over every cell.
  Value Unheld(int row, int col) const;
  FormatId Restyled(FormatId format, const Style& style);

  // The last restyle, as a report writes many cells alike one after another. Formats are only ever added, so what a
  // format and a style gave once they give for good.
  struct Restyle {
    FormatId from = kColumnFormat;
    Style by;
    FormatId to = kColumnFormat;
  };

  Table<Line> rows_;
  Table<StyledColumn> columns_;
  std::vector<Format> formats_{Format()};
  std::map<Format, FormatId> formatIds_{{Format(), 0}};
  std::shared_ptr<const CellSource> source_;
  Restyle lastRestyle_;
};

// "A" for column 1, "AA" for column 27.
QString ColumnLetters(int col);

}  // namespace tarvo
