/*
 * Copies a facility under a new key and gives that key its own copies of the old one's overrides
 * and sister pairs. The old entries stay, and copying stops at the maxima in the model header.
 */
#include "engine/model/replacement.h"

#include "engine/model/terms.h"

namespace tarvo {

Facility ReplacementOf(Facility facility) {
  facility.Key += kNeighbourKeyStep;
  facility.Closed = false;
  facility.ObsVol = 0;
  facility.ImageRank = 0;
  facility.IpaRank = "0";
  return facility;
}

bool CopyOverrides(Model& model, MapKey oldKey, MapKey newKey, Feedback& feedback) {
  bool copied = false;
  const auto copy = [&](Table<OverrideEntry>& overrides, int maximum, const QString& term) {
    for (const int index : overrides.Indexes()) {
      const OverrideEntry entry = overrides[index];
      if (entry.FacKey != oldKey) continue;
      if (overrides.size() < maximum) {
        overrides.Append({newKey, entry.SecKey, entry.Value});
        copied = true;
      } else {
        feedback.Message(term + " overrides were not created because the " + term.toLower() +
                         " override max is too low");
      }
    }
  };
  copy(model.ImageOverrides, model.ModelHdr.MaxImageOvr, TermImage);
  copy(model.CurveOverrides, model.ModelHdr.MaxCurveOvr, TermCurve);
  copy(model.RadiusOverrides, model.ModelHdr.MaxRadiusOvr, "Radius");
  // The pulls stay valid when no override named the old key or none fitted.
  if (copied) model.MarkStale(Stale::Pulls);
  return copied;
}

bool CopySisPairs(Model& model, MapKey oldKey, MapKey newKey, Feedback& feedback) {
  Table<SisterPair>& pairs = model.SisterPairs;
  // The count is taken first so that the pairs appended below are not themselves copied.
  const int before = pairs.size();
  for (const int index : OneTo(before)) {
    // A pair that names the old key on both sides gives two copies, each with one side replaced.
    for (const auto side : {&SisterPair::Fac1, &SisterPair::Fac2}) {
      SisterPair pair = pairs[index];
      if (pair.*side != oldKey) continue;
      if (pairs.size() >= model.ModelHdr.MaxSister) {
        feedback.Message("Sister pairs were not created because the sister pair max is too low");
        continue;
      }
      // Pairs are numbered on from the last one: after key 700 comes 800.
      pair.Key = pairs[pairs.size()].Key + kKeyStep;
      pair.*side = newKey;
      pairs.Append(pair);
    }
  }
  return pairs.size() > before;
}

}  // namespace tarvo
