/*
 * Turns the rows and columns of a sheet into pixel positions on one device, and measures the room
 * that texts need there. Update rebuilds both axes from the sheet and the width and height of its
 * font, so it must run after any of these change; Rect and the axes answer from what it stored.
 * Measuring goes through Face, whose fonts remember the widths of their characters. These stores
 * are filled by const methods, so one layout is not for several threads at once.
 */
#include "desktop/platform/spreadsheet/sheet_layout.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace tarvo {
namespace {

// The resolution at which `pixel_` is 1. A printer of 600 dots per inch gets 600 / 96 = 6.25.
constexpr double kScreenDpi = 96;
constexpr int kLongestVitalText = 32;

// Digits are equally wide, so a number with no more of them than an earlier one of its format need not be measured.
class MeasuredNumbers {
 public:
  // True if the number has to be measured. Negative numbers have a reach of their own because of
  // the minus sign, and both begin at -1 so that a first 0 is measured. Another format, told by
  // its address, starts afresh.
  bool Add(double number, const Format& format) {
    if (format.kind != CellKind::Number && format.kind != CellKind::Whole) return true;
    if (&format != format_) *this = {};
    format_ = &format;
    double& reach = number < 0 ? negative_ : positive_;
    const double size = std::abs(number);
    if (size <= reach) return false;
    // Raises the reach to the largest whole number with as many digits: after 37 it is 99, so 85
    // is skipped. 99.6, which may be shown as 100, is still measured. Below 1 the number itself is
    // the reach, which also keeps 0 from the logarithm.
    reach = size < 1 ? size : std::max(size, std::pow(10, std::floor(std::log10(size)) + 1) - 1);
    return true;
  }

 private:
  const Format* format_ = nullptr;
  double positive_ = -1;
  double negative_ = -1;
};

}  // namespace

double Typeface::Width(QStringView text) const {
  double width = 0;
  for (const QChar c : text) {
    // One character beyond the table sends the whole text to the font metrics.
    if (c.unicode() >= widths_.size()) return metrics_.horizontalAdvance(text.toString());
    double& known = widths_[c.unicode()];
    if (known == 0) known = metrics_.horizontalAdvance(c);
    width += known;
  }
  return width;
}

int Axis::At(int position) const {
  // The first end beyond the position is the one that holds it. With sizes 20, 0 and 30 the ends
  // are 0, 20, 20, 50: position 19 gives 1, and 20 gives 3, passing over the hidden one. An axis
  // with nothing on it gives 0.
  const auto end = std::ranges::upper_bound(ends_, std::max(std::min(position, Length() - 1), 0));
  return std::min(static_cast<int>(end - ends_.begin()), Count());
}

SheetLayout::SheetLayout(const Sheet& sheet, const QPaintDevice* device)
    : sheet_(sheet), device_(device), pixel_(device->logicalDpiY() / kScreenDpi) {
  Update();
}

void SheetLayout::Update() {
  const int line = LineHeight();
  rows_.Clear();
  // At least one pixel, here and for visible columns, so that only a hidden column has no size.
  for (const int row : OneTo(sheet_.Rows())) rows_.Append(std::max(qRound(sheet_.RowHeight(row) * line), 1));
  const double character = Character();
  columns_.Clear();
  for (const int col : OneTo(sheet_.Columns())) {
    const Column& column = sheet_.ColumnAt(col);
    columns_.Append(column.hidden ? 0 : std::max(qRound(column.width * character), 1));
  }
}

QRect SheetLayout::Rect(const Block& block) const {
  // QRect takes its last pixel as a corner, while End is one past it. A hidden column gives a
  // width of 0.
  return {QPoint(columns_.Start(block.col), rows_.Start(block.row)),
          QPoint(columns_.End(block.col2) - 1, rows_.End(block.row2) - 1)};
}

const Typeface& SheetLayout::Face(const Format& format) const {
  const float size = format.fontSize > 0 ? format.fontSize : sheet_.look.fontSize;
  const std::tuple key(sheet_.look.fontName, size, format.bold, format.underline);
  if (const auto known = faces_.find(key); known != faces_.end()) return known->second;
  QFont font(sheet_.look.fontName);
  font.setPointSizeF(size);
  font.setBold(format.bold);
  font.setUnderline(format.underline);
  // Width adds up single characters, which matches the drawn text only without kerning.
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferVerticalHinting);  // Texts keep their proportions from screen to paper.
  // Entries of a map stay where they are as it grows, and none are removed, so the returned
  // reference lasts as long as the layout.
  return faces_.try_emplace(key, font, device_).first->second;
}

double SheetLayout::Character() const { return Face().Width(u"0") * kDigitsPerCharacter; }

int SheetLayout::LineHeight() const { return qRound(Face().Metrics().height() + 4 * pixel_); }

int SheetLayout::HeadingHeight() const {
  qsizetype breaks = 0;
  for (const int col : OneTo(sheet_.Columns())) {
    if (const Column& column = sheet_.ColumnAt(col); !column.hidden)
      breaks = std::max(breaks, column.heading.count(u'\n'));
  }
  return LineHeight() + qRound(breaks * Face().Metrics().lineSpacing() + 2 * pixel_);
}

int SheetLayout::HeadingWidth() const {
  const Typeface& face = Face();
  // Room for at least three digits, so the headings do not widen as a short sheet grows to 100
  // rows.
  double widest = face.Width(ShortText(std::max(sheet_.Rows(), 100)));
  for (const int row : OneTo(sheet_.Rows())) widest = std::max(widest, face.Width(sheet_.RowHeading(row)));
  return qRound(widest + 4 * Padding());
}

Block SheetLayout::Room(int row, int col, Align align) const {
  Block room{row, col, row, col};
  if (!sheet_.look.textRunsOn) return room;
  // A hidden neighbour takes no width, so a text may pass over it even if it holds something. A
  // centred text spreads both ways.
  const auto isFree = [&](int other) { return sheet_.At(row, other).IsEmpty() || sheet_.ColumnAt(other).hidden; };
  while (align != Align::Left && room.col > 1 && isFree(room.col - 1)) --room.col;
  while (align != Align::Right && room.col2 <= sheet_.Columns() && isFree(room.col2 + 1)) ++room.col2;
  return room;
}

std::vector<double> SheetLayout::NeededWidths(const Block& block, Need need) const {
  std::vector<double> widths(std::max(block.col2 - block.col + 1, 0));
  std::vector<MeasuredNumbers> measured(widths.size());
  for (int row = block.row; row <= block.row2; ++row) {
    for (int col = block.col; col <= block.col2; ++col) {
      const Value value = sheet_.At(row, col);
      if (value.IsEmpty()) continue;
      const Format& format = sheet_.FormatAt(row, col);
      // Numbers count whatever the need. Texts of several lines never do, as they can wrap.
      const bool counts = value.IsNumber() ? measured[col - block.col].Add(value.Number(), format)
                                           : format.kind != CellKind::MultiLine &&
                                                 (need == Need::Everything || IsVital(row, col, value.Text(), format));
      double& width = widths[col - block.col];
      if (counts) width = std::max(width, Face(format).Width(value.Shown(format)));
    }
  }
  for (int col = block.col; col <= block.col2; ++col) {
    double& width = widths[col - block.col];
    if (need == Need::Everything) width = std::max(width, WidestLine(sheet_.ColumnLabel(col), {}) + Padding());
    // Rounded up in pixels before the division, so that Update gets the same pixels back. A text
    // of 50.2 with 6 of padding and 1 more needs 58; at 7 a character that is 8.29, which Update
    // turns into 58 again. A column that needs nothing stays at 0.
    if (width > 0) width = std::ceil(width + 2 * Padding() + pixel_) / Character();
  }
  return widths;
}

bool SheetLayout::IsVital(int row, int col, const QString& text, const Format& format) const {
  if (!sheet_.look.textRunsOn || text.size() > kLongestVitalText) return false;
  const Block room = Room(row, col, AlignOf(text, format));
  // A room of one column means that the neighbours are taken and the text would be cut.
  return room.col == room.col2;
}

double SheetLayout::WidestLine(const QString& text, const Format& format) const {
  double widest = 0;
  for (const QStringView line : QStringView(text).split(u'\n')) widest = std::max(widest, Face(format).Width(line));
  return widest;
}

Align AlignOf(const Value& value, const Format& format) {
  if (format.align != Align::Auto) return format.align;
  if (format.kind == CellKind::Check) return Align::Centre;
  return value.IsNumber() ? Align::Right : Align::Left;
}

}  // namespace tarvo
