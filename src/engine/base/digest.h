// Digests that tell values apart without keeping them.
#pragma once

#include <cstdint>

namespace tarvo {

// `digest` with `part` added; the order of the parts counts.
constexpr std::uint64_t MixedDigest(std::uint64_t digest, std::uint64_t part) {
  std::uint64_t mixed = digest ^ (part + 0x9E3779B97F4A7C15u + (digest << 6) + (digest >> 2));
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
  return mixed ^ (mixed >> 31);
}

}  // namespace tarvo
