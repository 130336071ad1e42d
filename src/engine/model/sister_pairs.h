// Keeps the sister pairs in step with the facilities they name.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

inline bool IsInPair(const SisterPair& pair, MapKey key) { return pair.Fac1 == key || pair.Fac2 == key; }

// A bar is inactive while either of its facilities is closed.
inline bool IsBarActive(const SisterPair& pair) { return pair.SisterBarrier.NumXpts == 0; }
inline void SetBarActive(SisterPair& pair, bool active) { pair.SisterBarrier.NumXpts = active ? 0 : 1; }

QString InvalidSisterText(const SisterPair& pair);

// Reports every pair that names a missing facility, or one twice. The bar of a pair with a closed facility becomes
// inactive and the other bars active. A bar that is or was inactive makes the distances stale.
void CheckSisPairs(Model& model, Feedback& feedback);

}  // namespace tarvo
