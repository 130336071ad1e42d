/*
 * Matches the sector keys in a survey's entries against the model's sectors, and steps through the
 * model's survey sets by index. The search for a facility's first spotting marks the sectors of
 * its sets one after another until a set yields a 1.
 */
#include "engine/analysis/survey_sectors.h"

#include <algorithm>
#include <unordered_set>

namespace tarvo {

Table<int> SurveySectors(const Model& model, const CorrelationSet& survey) {
  std::unordered_set<MapKey> named;
  // A key named twice still gives 1, and a key that no sector has marks nothing.
  for (const SurveyEntry& entry : survey.Entries) named.insert(entry.SecKey);
  Table<int> marks;
  for (const Sector& sector : model.Sectors) marks.Append(named.contains(sector.Key));
  return marks;
}

std::optional<int> FirstSpottingOf(const Model& model, int fac) {
  for (const int set : model.CorrelationSets.Indexes()) {
    const CorrelationSet& survey = model.CorrelationSets[set];
    if (survey.FacKey == model.Facilities[fac].Key && std::ranges::count(SurveySectors(model, survey), 1) > 0)
      return set;
  }
  return {};
}

// Gives 1 even when there are no sets, so a caller must make sure there is one before using the
// result as an index.
int NextSurveySet(const Model& model, int set) { return model.CorrelationSets.Has(set + 1) ? set + 1 : 1; }

// Of three sets, 1 leads back to 3, and so does 5, which is past the last.
int PreviousSurveySet(const Model& model, int set) {
  return model.CorrelationSets.Has(set - 1) ? set - 1 : model.CorrelationSets.size();
}

}  // namespace tarvo
