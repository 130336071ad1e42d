// The colours that maps give to chains, thematic classes and lifestyles.
#pragma once

#include <array>

#include "engine/maps/themes.h"
#include "engine/sheet/format.h"

namespace tarvo {

inline constexpr Rgb kSectorColor = 0x008000;
inline constexpr Rgb kFacilityColor = 0x0000FF;  // For a facility's name or value where its chain does not matter.
inline constexpr Rgb kDeclineColor = 0xFF0000;
inline constexpr Rgb kBarrierColor = 0xFF00FF;

// By class, from the highest values down.
inline constexpr std::array<Rgb, kThemeClasses> kThemeColors{0xFF0000, 0xFF80FF, 0xFFFF00, 0x00FFFF, 0x0000FF};

// By the row of the segment.
inline constexpr Slots<Rgb, 15> LifestyleColors{{0xFF0000, 0xEC6E8C, 0xF7941D, 0xFFF200, 0x8DC63F, 0x39B44A, 0x00A650,
                                                 0x00A99D, 0x00ADEF, 0x0072BC, 0x0054A6, 0x662D91, 0xACACAC, 0xC69C6D,
                                                 0x8C6239}};

using ChainPalette = std::array<Rgb, 10>;
inline constexpr ChainPalette kChainPalette{0x0000FF, 0xB07000, 0xFF0000, 0xFF00FF, 0x900090,
                                            0xFF8000, 0xC8C800, 0xC0C0FF, 0x00C8C8, 0xFFC0FF};

// The group editor's fifth chain is bright green.
inline constexpr ChainPalette kGroupChainPalette = [] {
  ChainPalette palette = kChainPalette;
  palette[4] = 0x00FF00;
  return palette;
}();

// For each facility the colour of its chain. Chains take the palette's colours in turn, in order of first
// appearance; a chain of one facility is black and uses up none.
Table<Rgb> ChainColorsByFacility(const Model& model, const ChainPalette& palette);

// Colours the facilities that have been appended since, without changing any other: each like the first of its chain.
void ExtendChainColors(const Model& model, Table<Rgb>& colors);

}  // namespace tarvo
