/*
 * Encodes the parts of a BIFF8 workbook that cells refer to by number: shared texts, fonts, number
 * masks, colours and cell formats. Each IndexOf call returns the number of an entry and adds the
 * entry if it is new; the Write methods later put the tables out in that same order, because a
 * reader finds an entry by its position. Entries are therefore never removed or reordered, and
 * Write belongs after the last IndexOf.
 */
#include "engine/sheet/xls_records.h"

#include <algorithm>

namespace tarvo::xls {
namespace {

constexpr qsizetype kLongestRecord = 8224;
constexpr qsizetype kLongestText = 32767;

constexpr int kBuiltInFonts = 4;
constexpr Word kFirstOwnFont = 5;  // No font has the number 4.
constexpr Word kFirstOwnMask = 164;
constexpr Word kFirstColor = 8;
constexpr std::size_t kPaletteSize = 56;
constexpr Word kAutomaticText = 0x7FFF;
constexpr Word kAutomaticPattern = 0x40;
constexpr Word kAutomaticGround = 0x41;
constexpr Word kStyleFormats = 15;  // Every workbook opens with these; the plain cell format follows them.
constexpr std::size_t kMostCellFormats = 4000;

// Searches from the front and appends what it does not find, so a place once given stays valid.
template <class T>
Word PlaceIn(std::vector<T>& list, const T& item) {
  const auto place = std::ranges::find(list, item) - list.begin();
  if (place == std::ssize(list)) list.push_back(item);
  return static_cast<Word>(place);
}

// The low bits hold the horizontal alignment, the higher ones wrapping and the vertical position:
// centred text gives 0x22, centred multi-line text 0x0A.
Byte Alignment(const Format& format) {
  constexpr Byte kWrappedAtTop = 0x08;
  constexpr Byte kAtBottom = 0x20;
  const Byte across = format.align == Align::Left     ? 1
                      : format.align == Align::Centre ? 2
                      : format.align == Align::Right  ? 3
                                                      : 0;
  return across | (format.kind == CellKind::MultiLine ? kWrappedAtTop : kAtBottom);
}

// Thin lines, a nibble for each edge.
Long BorderLines(const Format& format) {
  return format.HasBorder(Edge::Left) | format.HasBorder(Edge::Right) << 4 | format.HasBorder(Edge::Top) << 8 |
         format.HasBorder(Edge::Bottom) << 12;
}

}  // namespace

// The body is not split here; a caller whose data may outgrow one record has to divide it, as
// SharedStrings::Write does.
void PutBody(PackedWriter& out, Id id, const PackedWriter& body) {
  out(id, static_cast<Word>(body.Position()));
  out.Append(body.Bytes());
}

// The length is left to the caller, because some records hold it in a Byte and others in a Word.
void PutCharacters(PackedWriter& out, QStringView text) {
  out(Byte{1});
  for (const QChar c : text) out(Word{c.unicode()});
}

Long SharedStrings::IndexOf(const QString& text) {
  // The table's header gives the number of references as well as of distinct texts, so repeats
  // count too.
  ++uses_;
  // The lookup uses the whole text though only its first 32,767 characters are stored, so longer
  // texts that differ further on keep separate entries.
  const Long index = indexes_.value(text, texts_.size());
  if (index == texts_.size()) {
    indexes_.insert(text, index);
    texts_ << text.left(kLongestText);
  }
  return index;
}

// A text may go on in the next record, which then repeats the flag; its length and first character stay together.
void SharedStrings::Write(PackedWriter& out) const {
  Id id = Id::Sst;
  PackedWriter body;
  // The first record written is the Sst, each later one a Continue, and every one leaves an empty
  // body behind.
  const auto flush = [&] { PutBody(out, std::exchange(id, Id::Continue), std::exchange(body, {})); };
  body(uses_, static_cast<Long>(texts_.size()));
  for (const QString& text : texts_) {
    // Eight bytes hold the length, the flag and two characters, so at least one is left even if a
    // surrogate pair makes the count step back.
    if (kLongestRecord - body.Position() < 8) flush();
    body(static_cast<Word>(text.size()));
    for (QStringView rest = text; !rest.isEmpty();) {
      // One byte is kept for the flag. A first text of 10,000 plain characters starts after 10
      // bytes and is split into 4,106, 4,111 and 1,783.
      qsizetype count = std::min(rest.size(), (kLongestRecord - body.Position() - 1) / 2);
      if (count < rest.size() && rest[count].isLowSurrogate()) --count;
      PutCharacters(body, rest.first(count));
      rest = rest.sliced(count);
      if (!rest.isEmpty()) flush();
    }
  }
  flush();
}

// Registering the plain format first gives it number 15, which IndexOf falls back on, and makes
// its font the front one that Write repeats.
CellFormats::CellFormats(const SheetLook& look) : look_(look) { IndexOf({}); }

Word CellFormats::IndexOf(const Format& format) {
  if (const auto known = indexes_.find(format); known != indexes_.end()) return known->second;
  // Once the table is full, new formats are shown as plain cells, while those already known keep
  // their numbers.
  if (indexes_.size() == kMostCellFormats) return kStyleFormats;

  constexpr Word kLockedCell = 0x0001;
  constexpr Byte kOwnAttributes = 0xFC;
  constexpr Long kSolidFill = 1 << 26;
  constexpr Long kTwoBlackEdges = kFirstColor | kFirstColor << 7;
  const bool filled = format.background != kWhite;
  const Word fill = filled ? ColorIndex(format.background, kAutomaticGround) : kAutomaticPattern;
  Put(cellFormats_, Id::Xf, FontIndex(format), MaskIndex(format), kLockedCell, Alignment(format), Word{0},
      kOwnAttributes, Long{BorderLines(format) | kTwoBlackEdges << 16},
      Long{kTwoBlackEdges | (filled ? kSolidFill : 0)}, static_cast<Word>(fill | kAutomaticGround << 7));
  // The size is taken before the insertion, so it equals the count of earlier Xf records: the
  // first format gets 15, the second 16.
  return indexes_.emplace(format, kStyleFormats + indexes_.size()).first->second;
}

void CellFormats::Write(PackedWriter& out) const {
  // Four copies fill numbers 0 to 3; as 4 is skipped, the next record counts as 5, which is
  // kFirstOwnFont.
  for (int count = 0; count < kBuiltInFonts; ++count) WriteFont(out, fonts_.front());
  for (const Font& font : fonts_) WriteFont(out, font);

  for (Word number = kFirstOwnMask; const QString& mask : masks_) {
    PackedWriter body;
    body(number++, static_cast<Word>(mask.size()));
    PutCharacters(body, mask);
    PutBody(out, Id::Format, body);
  }

  constexpr Word kStyleWithoutParent = 0xFFF5;
  for (int count = 0; count < kStyleFormats; ++count) {
    Put(out, Id::Xf, Word{0}, Word{0}, kStyleWithoutParent, Alignment({}), Word{0}, Byte{0}, Long{0}, Long{0},
        Word{kAutomaticPattern | kAutomaticGround << 7});
  }
  // These must directly follow the fifteen style formats, since their numbers are their positions
  // among the Xf records.
  out.Append(cellFormats_.Bytes());
  constexpr Long kNormalStyle = 0xFF008000;
  Put(out, Id::Style, kNormalStyle);

  PackedWriter palette;
  palette(Word{kPaletteSize});
  for (std::size_t place = 0; place < kPaletteSize; ++place) {
    const Rgb color = place < colors_.size() ? colors_[place] : kWhite;
    palette(static_cast<Byte>(color >> 16), static_cast<Byte>(color >> 8), static_cast<Byte>(color), Byte{0});
  }
  PutBody(out, Id::Palette, palette);
}

Word CellFormats::FontIndex(const Format& format) {
  const Word color = format.foreground == kBlack ? kAutomaticText : ColorIndex(format.foreground, kAutomaticText);
  const float size = format.fontSize > 0 ? format.fontSize : look_.fontSize;
  return kFirstOwnFont + PlaceIn(fonts_, Font(size, format.bold, format.underline, color));
}

// Currency with separators and two decimals gives "$"#,##0.00, while a whole number never gets
// decimals. Other kinds use 0, the built-in General format.
Word CellFormats::MaskIndex(const Format& format) {
  if (format.kind != CellKind::Number && format.kind != CellKind::Whole) return 0;
  QString mask = QString(format.currency ? "\"$\"" : "") + (format.separators ? "#,##0" : "0");
  if (format.kind == CellKind::Number && format.decimals > 0) mask += u'.' + QString(format.decimals, u'0');
  return kFirstOwnMask + PlaceIn(masks_, mask);
}

Word CellFormats::ColorIndex(Rgb color, Word otherwise) {
  const std::size_t place = PlaceIn(colors_, color);
  // Places 0 to 55 become colours 8 to 63. Black and white hold the first two, which leaves 54 for
  // others; any further colour gets the automatic one passed in.
  return place < kPaletteSize ? kFirstColor + place : otherwise;
}

void CellFormats::WriteFont(PackedWriter& out, const Font& font) const {
  const auto [points, bold, underlined, color] = font;
  PackedWriter body;
  // Heights are in twentieths of a point, so 10.5 points are stored as 210.
  body(static_cast<Word>(points * 20), Word{0}, color, static_cast<Word>(bold ? 700 : 400), Word{0}, Byte{underlined});
  body(Byte{0}, Byte{0}, Byte{0}, static_cast<Byte>(look_.fontName.size()));
  PutCharacters(body, look_.fontName);
  PutBody(out, Id::Font, body);
}

}  // namespace tarvo::xls
