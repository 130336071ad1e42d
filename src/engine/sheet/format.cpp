#include "engine/sheet/format.h"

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
}

}  // namespace

Style operator|(Style base, const Style& top) {
  Overlay(base, top);
  if (top.borders) base.borders = base.borders.value_or(Edges()) | *top.borders;
  return base;
}

Format Format::With(const Style& style) const {
  Format format = *this;
  Overlay(format, style);
  if (style.borders) format.borders |= style.borders->toInt();
  return format;
}

}  // namespace tarvo
