/*
 * Carries sets of segment weights between text files and facilities. A file holds bare numbers in
 * segment order, without codes, so the scheme passed in alone decides which segment a number
 * belongs to. ReadWeights takes what a weight can hold, ReadValidWeights adds the range test and
 * turns a Failure into returned text, and ApplyWeights copies a set into the model.
 */
#include "engine/model/lifestyle_weights.h"

#include <algorithm>
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/field_door.h"

namespace tarvo {

QString WeightRangeText() {
  return "The range is " + ShortText(kLowestWeight) + " to " + ShortText(kHighestWeight) + u'.';
}

SegmentWeights ReadWeights(const QString& path, const SegmentScheme& scheme, QStringList* rounded) {
  // Any whole number that a weight can hold: the range is for the caller to test.
  FieldRule whole = RuleOf<Facility>(Slot(&Facility::LifestyleWeights, 1));
  // Widens the field's own range to all that 16 bits hold, so that 301 is read here and left for
  // ReadValidWeights to refuse with its segment named.
  whole.range = HeldByField<std::int16_t>(Range{});
  ListInput items(ReadTextFile(path, TextFileKind("a weights file", scheme.Count())));
  // Slots past the scheme's count are not read from the file and stay neutral.
  auto weights = SegmentWeights::Filled(kNeutralWeight);
  for (const int segment : scheme.Segments()) {
    const auto item = items.NextWord();
    if (!item) throw InputPastEnd(path);
    const Written weight = item->trimmed().isEmpty()
                               ? Written(std::unexpect, "A weight is missing.")
                               : WriteField(whole, weights[segment], *item, rounded ? WayIn::Imported : WayIn::Typed);
    if (!weight) {
      throw Failure(ErrorNumber::TypeMismatch,
                    "\"" + item->left(20) + "\" is not a weight: " + path + ".  " + weight.error());
    }
    // A successful write returns text only when it had something to tell, here a rounding. Entries
    // listed before a later item throws stay in `rounded`.
    if (rounded && !weight->isEmpty()) *rounded << "Segment " + scheme.LifestyleCode(segment) + ": " + *weight;
  }
  return weights;
}

std::expected<SegmentWeights, QString> ReadValidWeights(const QString& path, const SegmentScheme& scheme) {
  try {
    const SegmentWeights weights = ReadWeights(path, scheme);
    for (const int segment : scheme.Segments()) {
      if (IsValidWeight(weights[segment])) continue;
      return std::unexpected("The weight of segment " + scheme.LifestyleCode(segment) + " in " + path + " is " +
                             ShortText(weights[segment]) + ".  " + WeightRangeText());
    }
    return weights;
  } catch (const Failure& failure) {
    return std::unexpected(failure.what());
  }
}

void WriteWeights(const QString& path, const SegmentScheme& scheme, const SegmentWeights& weights) {
  QStringList lines;
  for (const int segment : scheme.Segments()) lines << ShortText(weights[segment]);
  WriteLines(path, lines);
}

void ApplyWeights(Model& model, const Members& facilities, const SegmentWeights& weights) {
  const int count = SegmentScheme(model.ModelHdr).Count();
  for (const int fac : facilities) std::copy_n(weights.begin(), count, model.Facilities[fac].LifestyleWeights.begin());
  for (Facility& facility : model.Facilities) {
    // Runs over every facility, not just those named. Zero lies below the lowest weight, so it can
    // mark one never set.
    std::ranges::replace(facility.LifestyleWeights | std::views::take(count), 0, kNeutralWeight);
  }
  // Weights do not enter the distances, which stay current.
  model.MarkStale(Stale::Pulls);
}

}  // namespace tarvo
