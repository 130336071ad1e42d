// The weights of a barrier, as every way in keeps them: 0 where none is given, otherwise a weight from the least that
// the field keeps to its greatest.
#pragma once

#include <cmath>

#include "engine/model/field_door.h"

namespace tarvo {

// From .01 to 10: the field keeps two decimals, so .01 is its least weight above 0.
inline Range GivenWeights() {
  const FieldRule rule = RuleOf<Barrier>(&Barrier::Weight1);
  return {std::pow(10.0, -rule.Places()), rule.range.max};
}

}  // namespace tarvo
