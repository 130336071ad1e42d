// The record stream of a BIFF8 workbook, and the tables that its cells refer to.
#pragma once

#include <QHash>
#include <QStringList>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/packed.h"
#include "engine/sheet/sheet.h"

namespace tarvo::xls {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Long = std::uint32_t;

enum class Id : Word {
  Blank = 0x0201,
  Bof = 0x0809,
  BoundSheet = 0x0085,
  CodePage = 0x0042,
  ColInfo = 0x007D,
  Continue = 0x003C,
  Dimensions = 0x0200,
  Eof = 0x000A,
  Font = 0x0031,
  Format = 0x041E,
  LabelSst = 0x00FD,
  Number = 0x0203,
  Palette = 0x0092,
  Pane = 0x0041,
  Sst = 0x00FC,
  Style = 0x0293,
  Window1 = 0x003D,
  Window2 = 0x023E,
  Xf = 0x00E0,
};

// A record of fields of fixed width.
void Put(PackedWriter& out, Id id, const auto&... fields) {
  out(id, static_cast<Word>((0 + ... + sizeof(fields))), fields...);
}

void PutBody(PackedWriter& out, Id id, const PackedWriter& body);

// The characters of a text, after the flag that says they have 16 bits.
void PutCharacters(PackedWriter& out, QStringView text);

// Every text of the workbook, once.
class SharedStrings {
 public:
  Long IndexOf(const QString& text);
  void Write(PackedWriter& out) const;

 private:
  QStringList texts_;
  QHash<QString, Long> indexes_;
  Long uses_ = 0;
};

// The fonts, number formats and colours of the workbook, and the cell formats that combine them.
class CellFormats {
 public:
  explicit CellFormats(const SheetLook& look);

  Word IndexOf(const Format& format);
  void Write(PackedWriter& out) const;

 private:
  using Font = std::tuple<float, bool, bool, Word>;  // Points, bold, underlined, colour.

  Word FontIndex(const Format& format);
  Word MaskIndex(const Format& format);
  Word ColorIndex(Rgb color, Word otherwise);
  void WriteFont(PackedWriter& out, const Font& font) const;

  SheetLook look_;
  std::vector<Font> fonts_;
  std::vector<QString> masks_;
  std::vector<Rgb> colors_{kBlack, kWhite};
  std::map<Format, Word> indexes_;
  PackedWriter cellFormats_;
};

}  // namespace tarvo::xls
