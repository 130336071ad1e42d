#include "engine/sheet/format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/base/digest.h"
#include "engine/base/number_text.h"

namespace tarvo {
namespace {

// Style and Format have the same fields, so one list lays a style over either. Borders add up instead.
void Overlay(auto& target, const Style& style) {
  const auto take = [](auto& field, const auto& change) {
    if (change) field = *change;
  };
  take(target.kind, style.kind);
  take(target.decimals, style.decimals);
  take(target.separators, style.separators);
  take(target.currency, style.currency);
  take(target.align, style.align);
  take(target.bold, style.bold);
  take(target.underline, style.underline);
  take(target.fontSize, style.fontSize);
  take(target.foreground, style.foreground);
  take(target.background, style.background);
  take(target.locked, style.locked);
  take(target.range, style.range);
  take(target.maxLength, style.maxLength);
  take(target.wholeText, style.wholeText);
  take(target.places, style.places);
}

// The single nearest `bound` whose decimal, the one that a cell shows and copies for it, lies on the side of `bound`
// towards `inwards`, or on it; as that decimal. The single nearest 9,999.99 is 9,999.990234375, which is shown and
// copied as 9,999.99 and so is the bound itself; the single nearest 999,999,999 is 1e9, beyond it.
double SingleWithin(double bound, double inwards) {
  constexpr double kMost = std::numeric_limits<float>::max();
  float single = static_cast<float>(std::clamp(bound, -kMost, kMost));
  if (DecimalValue(single) > bound && inwards < bound) {
    single = std::nextafter(single, -std::numeric_limits<float>::infinity());
  }
  if (DecimalValue(single) < bound && inwards > bound) {
    single = std::nextafter(single, std::numeric_limits<float>::infinity());
  }
  return DecimalValue(single);
}

}  // namespace

Range HeldBySingles(const Range& range) {
  return {.min = SingleWithin(range.min, range.max), .max = SingleWithin(range.max, range.min)};
}

Range HeldByWholes(const Range& range, double least, double greatest, int scale) {
  return {.min = std::max(range.min, std::ceil(least) / scale),
          .max = std::min(range.max, std::floor(greatest) / scale)};
}

Style operator|(Style base, const Style& top) {
  Overlay(base, top);
  if (top.borders) base.borders = base.borders.value_or(Edges()) | *top.borders;
  return base;
}

std::uint64_t DigestOf(const Format& format) {
  const auto [kind, decimals, separators, currency, align, bold, underline, fontSize, foreground, background, borders,
              locked, range, maxLength, wholeText, places] = format;
  std::uint64_t digest = 0;
  for (const std::uint64_t part :
       {std::uint64_t(kind), std::uint64_t(decimals), std::uint64_t(separators), std::uint64_t(currency),
        std::uint64_t(align), std::uint64_t(bold), std::uint64_t(underline),
        std::uint64_t(std::bit_cast<std::uint32_t>(fontSize)), std::uint64_t(foreground), std::uint64_t(background),
        std::uint64_t(borders), std::uint64_t(locked), std::bit_cast<std::uint64_t>(range.min),
        std::bit_cast<std::uint64_t>(range.max), std::uint64_t(maxLength), std::uint64_t(wholeText),
        std::uint64_t(places)}) {
    digest = MixedDigest(digest, part);
  }
  return digest;
}

Format Format::With(const Style& style) const {
  Format format = *this;
  Overlay(format, style);
  // A style's flags, not a value.
  if (style.borders) format.borders |= style.borders->toInt();
  return format;
}

}  // namespace tarvo
