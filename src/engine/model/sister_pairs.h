// Keeps the sister pairs in step with the facilities they name.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

QString InvalidSisterText(const SisterPair& pair);

// Reports every pair that names a missing facility, or one twice. The bar of a pair with a closed facility becomes
// inactive and the other bars active. A bar that is or was inactive makes the distances stale.
void CheckSisPairs(Model& model, Feedback& feedback);

}  // namespace tarvo
