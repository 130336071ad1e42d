/*
 * Checks each sister pair against the facility table and sets its bar by whether either facility
 * is closed.
 */
#include "engine/model/sister_pairs.h"

#include "engine/base/number_text.h"
#include "engine/model/key_index.h"

namespace tarvo {

QString InvalidSisterText(const SisterPair& pair) {
  return "Sister Pair " + KeyText(pair.Key) + " has an invalid facility. Please correct immediately";
}

void CheckSisPairs(Model& model, Feedback& feedback) {
  const KeyIndex facilities(model.Facilities);
  for (SisterPair& pair : model.SisterPairs) {
    const auto first = facilities.Find(pair.Fac1);
    const auto second = facilities.Find(pair.Fac2);
    if (!first || !second || first == second) {
      feedback.Message(InvalidSisterText(pair));
      // The bar of an invalid pair stays as it was.
      continue;
    }
    const bool inactive = model.FacClosed(*first) || model.FacClosed(*second);
    // Read before the bar is set, because a bar that becomes active again must make the distances
    // stale too.
    const bool wasInactive = !IsBarActive(pair);
    SetBarActive(pair, !inactive);
    if (inactive || wasInactive) model.DistancesComputed = false;
  }
}

}  // namespace tarvo
