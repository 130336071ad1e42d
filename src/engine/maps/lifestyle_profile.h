// Colouring sectors by the weight that one facility gives their lifestyle segment.
#pragma once

#include <QString>
#include <array>
#include <expected>

#include "engine/model/model.h"
#include "engine/sheet/format.h"

namespace tarvo {

inline constexpr int kProfileGroups = 3;
inline constexpr std::array<Rgb, kProfileGroups> kProfileColors{0xFF0000, 0x00FFFF, 0x0000FF};

// The lowest weight of each group, from the highest group down.
using LSProfileLimits = std::array<int, kProfileGroups>;
using LSProfileTexts = std::array<QString, kProfileGroups>;

// The limits, or the message that refuses them. A text that is no number counts as 0.
std::expected<LSProfileLimits, QString> ReadProfileLimits(const LSProfileTexts& texts);

// The colour of the first group whose limit the weight reaches; below them all, that of a plain sector.
Rgb ProfileColor(const Model& model, int fac, int sec, const LSProfileLimits& limits);

}  // namespace tarvo
