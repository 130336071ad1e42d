#include "engine/model/lifestyle.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

constexpr int kCodeWidth = 2;
constexpr int kSegmentErrorsReported = 5;

QString SegmentFault(const QString& code, const SegmentScheme& scheme) {
  if (scheme.UsesDigits()) return "( " + Padded(code, kCodeWidth) + ") ";
  if (code.size() != kCodeWidth) return "( segment not 2 characters) ";
  const bool rowExists = scheme.Find(code.left(1) + u'1').has_value();
  return rowExists ? "" : " ";
}

QString NameFileText(const SegmentScheme& scheme, const QString& sysDir) {
  try {
    return ReadTextFile(sysDir + (scheme.UsesDigits() ? "Lifestyle00.txt" : "LifestyleA1.txt"));
  } catch (const Failure&) {
    return {};  // The file is optional.
  }
}

}  // namespace

QString WeightRangeText() {
  return "The range is " + ShortText(kLowestWeight) + " to " + ShortText(kHighestWeight) + u'.';
}

std::optional<int> SegmentScheme::Find(QStringView code) const {
  if (code.size() != kCodeWidth) return {};
  const int row = code[0].unicode() - FirstRowLabel() + 1;
  const int column = code[1].unicode() - FirstColumnLabel() + 1;
  if (row < 1 || row > Rows() || column < 1 || column > Columns()) return {};
  return Segment(row, column);
}

void SetSegmentCounts(ModelHeader& header) {
  const SegmentScheme scheme(header);
  header.LifestyleRows = static_cast<std::int16_t>(scheme.Rows());
  header.LifestyleCols = static_cast<std::int16_t>(scheme.Columns());
}

void CheckLifestyleSegs(Table<Sector>& sectors, const SegmentScheme& scheme, Feedback& feedback) {
  const QString replacement = scheme.DefaultSegment();
  int errors = 0;
  for (Sector& sector : sectors) {
    if (scheme.Find(sector.Lifestyle)) continue;
    if (++errors <= kSegmentErrorsReported) {
      feedback.Message("Invalid Lifestyle Segment " + SegmentFault(sector.Lifestyle, scheme) + "for sector " +
                       KeyText(sector.Key) + " is being replaced by " + replacement);
    }
    if (errors == kSegmentErrorsReported) {
      feedback.Message(
          "There have been 5 sector Lifestyle Segment errors reported - all other erroneous Lifestyle Segmentes  "
          "will changed to " +
          replacement + " but not reported");
    }
    sector.Lifestyle = replacement;
  }
}

Table<QString> ReadLifestyleNames(const SegmentScheme& scheme, const QString& sysDir) {
  ListInput items(NameFileText(scheme, sysDir));
  Table<QString> names;
  for (const int segment : scheme.Segments()) {
    names.Append(items.Next().value_or(scheme.WeightingOn() ? scheme.LifestyleCode(segment) : QString()));
  }
  return names;
}

SegmentWeights ReadWeights(const QString& path, const SegmentScheme& scheme) {
  ListInput items(ReadTextFile(path));
  auto weights = SegmentWeights::Filled(kNeutralWeight);
  for (const int segment : scheme.Segments()) {
    const auto item = items.NextWord();
    if (!item) throw InputPastEnd(path);
    const auto weight = ParseInt16(*item);
    if (!weight) throw Failure(ErrorNumber::TypeMismatch, "\"" + item->left(20) + "\" is not a weight: " + path);
    weights[segment] = *weight;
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
    std::ranges::replace(facility.LifestyleWeights | std::views::take(count), 0, kNeutralWeight);
  }
  model.MarkStale(Stale::Pulls);
}

}  // namespace tarvo
