// How a cell looks and what may be typed into it.
#pragma once

#include <QFlags>
#include <compare>
#include <cstdint>
#include <optional>

namespace tarvo {

enum class CellKind : std::uint8_t {
  General,    // Text as written, a number in its shortest form.
  Text,       // One line of text.
  MultiLine,  // Text that wraps inside its cell.
  Number,     // A number rounded to `decimals` for display.
  Whole,      // A whole number; a fraction is cut off for display.
  Check,      // A tick: 0 or 1.
};

// Auto puts numbers right, texts left and ticks in the centre.
enum class Align : std::uint8_t { Auto, Left, Right, Centre };

enum class Edge : std::uint8_t { Left = 1, Top = 2, Right = 4, Bottom = 8 };
using Edges = QFlags<Edge>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Edges)

using Rgb = std::uint32_t;  // 0xRRGGBB
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;

// What may be typed or pasted. Code writes whatever it likes.
struct Range {
  double min = -1e15;
  double max = 1e15;

  bool Holds(double value) const { return value >= min && value <= max; }
  auto operator<=>(const Range&) const = default;
};

// The part of a range that a field which keeps its number as a single can hold, so that a cell never keeps a number
// that it would refuse: each bound moves inwards to the nearest single whose decimal digits, those that the cell shows
// and copies for it, lie within the bound, and is then written with those digits. 999,999,999 gives 999,999,936, for
// the single nearest it is 1e9; 999,999.99 gives 999,999.94, which the single 999,999.9375 is shown as; 9,999.99 stays,
// as the single nearest it, 9,999.990234375, is shown as 9,999.99.
Range HeldBySingles(const Range& range);

// The part of a range that a whole-number field can hold, which keeps `scale` times what the cell shows.
Range HeldByWholes(const Range& range, double least, double greatest, int scale = 1);

// A change of format: what it leaves out stays as it is.
struct Style {
  std::optional<CellKind> kind;
  std::optional<int> decimals;
  std::optional<bool> separators;
  std::optional<bool> currency;
  std::optional<Align> align;
  std::optional<bool> bold;
  std::optional<bool> underline;
  std::optional<float> fontSize;
  std::optional<Rgb> foreground;
  std::optional<Rgb> background;
  std::optional<Edges> borders;  // Added to the edges that the cell has.
  std::optional<bool> locked;
  std::optional<bool> wholeText;  // Beside the other flags, where it takes no room of its own: styles are copied a lot.
  std::optional<std::int8_t> places;
  std::optional<Range> range;
  std::optional<int> maxLength;

  // Inline, as each cell written asks whether its entry has a style at all.
  [[gnu::always_inline]] bool operator==(const Style&) const = default;
};

// Both styles; where they differ, `top` holds.
Style operator|(Style base, const Style& top);

struct Format {
  CellKind kind = CellKind::General;
  int decimals = 0;
  bool separators = false;  // Thousands are grouped with commas.
  bool currency = false;    // A "$" comes before the digits.
  Align align = Align::Auto;
  bool bold = false;
  bool underline = false;
  float fontSize = 0;  // Points; 0 is the sheet's own size.
  Rgb foreground = kBlack;
  Rgb background = kWhite;
  int borders = 0;  // Edges, as their bits.
  bool locked = false;
  Range range;
  int maxLength = 0;       // Characters; 0 is no limit.
  bool wholeText = false;  // A longer text is refused rather than cut, where a cut would change its sense.
  // The decimals that the field under a number cell keeps, which holds a whole number of hundredths or tenths: a
  // number with more is refused, as the field would round it. -1 for a field that keeps any number.
  std::int8_t places = -1;

  Format With(const Style& style) const;
  bool HasBorder(Edge edge) const { return borders & static_cast<int>(edge); }
  auto operator<=>(const Format&) const = default;
};

// Equal formats give the same digest.
std::uint64_t DigestOf(const Format& format);

inline constexpr Style kBold{.bold = true};
inline constexpr Style kLeft{.align = Align::Left};
inline constexpr Style kRight{.align = Align::Right};
inline constexpr Style kCentre{.align = Align::Centre};
inline constexpr Style kLocked{.locked = true};

// A number cell with thousands separators.
constexpr Style NumberStyle(int decimals) {
  return {.kind = CellKind::Number, .decimals = decimals, .separators = true};
}

}  // namespace tarvo
