/*
 * Ranks the facilities twice, by image and by a weighted performance score, so that the two ranks
 * can be compared. AlignFacilities passes one Alignment through Measure, Index and Rank; each step
 * reads what the one before left in it, so their order is fixed. Measure sorts the lines by image
 * and sums the raw measures, Index turns them into percentages of the market, and Rank weighs
 * those into scores. The model changes only in StoreRanks, which CalcIPA reaches after its checks
 * have passed.
 */
#include "engine/calc/alignment.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/calc/store_volume.h"
#include "engine/calc/totals.h"
#include "engine/model/header_repairs.h"

namespace tarvo {
namespace {

using enum RatingSet;

// The position matters: ScoreOf pairs the entry at n - 1 with the header's weight n, so reordering
// these would weigh the wrong measures.
constexpr std::array kMeasures{&Performance::obsVol, &Performance::obsPerSize, &Performance::tradeAreaVol,
                               &Performance::tradeAreaPerSize, &Performance::ratingPoints};

void Add(Performance& sums, const Performance& values) {
  for (const auto measure : kMeasures) sums.*measure += values.*measure;
}

float IndexOf(float value, float reference) { return value * 100.0 / reference; }

// For values that are divided by later: a zero mean becomes 1, so an index against it stays
// finite.
float OneIfZero(float value) { return value == 0 ? 1 : value; }

float RatingPoints(const Facility& f, RatingSet ratings) {
  const double eight =
      double{f.ExtCond} + f.Operation + f.IntCond + f.OTC + f.HBC + f.Cosmetics + f.GenMerch + f.RxRating;
  return ratings == Eight ? eight : eight + f.Seasonal + f.Snack + f.Grocery;
}

Performance MeasuresOf(const Facility& facility, float size, RatingSet ratings) {
  const float tradeAreaVol = ObservedTradeAreaVolume(facility);
  return {.obsVol = facility.ObsVol,
          .obsPerSize = PerUnitOfSize(facility.ObsVol, size),
          .tradeAreaVol = tradeAreaVol,
          .tradeAreaPerSize = PerUnitOfSize(tradeAreaVol, size),
          .ratingPoints = RatingPoints(facility, ratings)};
}

// The sort is stable, so facilities with equal images keep the model's order and still get
// different image ranks, whereas equal scores share an IPA rank.
void Measure(Alignment& alignment, const Model& model, RatingSet ratings) {
  for (const int fac : model.Facilities.Indexes()) alignment.byImage.Append({.fac = fac});
  std::ranges::stable_sort(alignment.byImage, std::greater(),
                           [&](const AlignedFacility& line) { return model.Facilities[line.fac].Image; });
  for (AlignedFacility& line : alignment.byImage) {
    const Facility& facility = model.Facilities[line.fac];
    line.measures = MeasuresOf(facility, model.FacSize(facility), ratings);
    alignment.imageSum += facility.Image;
    alignment.sizeSum += model.FacSize(facility);
    Add(alignment.measureSums, line.measures);
  }
}

// The volumes per size are total volume over total size, not the mean of the lines. Volumes of 100
// and 100 on sizes 10 and 40 give 200 / 50 = 4. Without any size, the sum of the lines' own values
// stands in.
Performance MarketOf(const Alignment& alignment) {
  const Performance& sums = alignment.measureSums;
  const auto mean = [&](float sum) { return OneIfZero(Ratio(sum, alignment.byImage.size())); };
  const auto perSize = [&](float volume, float fallback) {
    return OneIfZero(alignment.sizeSum > 0 ? volume / alignment.sizeSum : fallback);
  };
  return {.obsVol = mean(sums.obsVol),
          .obsPerSize = perSize(sums.obsVol, sums.obsPerSize),
          .tradeAreaVol = mean(sums.tradeAreaVol),
          .tradeAreaPerSize = perSize(sums.tradeAreaVol, sums.tradeAreaPerSize),
          .ratingPoints = mean(sums.ratingPoints)};
}

// Large facilities dominate the market's volume per size, so those indexes need not average 100,
// and the second loop rescales them by their mean. Indexes of 250 and 62.5 average 156.25 and
// become 160 and 40. The mean needs the finished sums, hence two loops.
void Index(Alignment& alignment) {
  alignment.market = MarketOf(alignment);
  for (AlignedFacility& line : alignment.byImage) {
    for (const auto measure : kMeasures)
      line.indexes.*measure = IndexOf(line.measures.*measure, alignment.market.*measure);
    Add(alignment.indexSums, line.indexes);
  }
  const int count = alignment.byImage.size();
  alignment.meanObsPerSizeIndex = OneIfZero(Ratio(alignment.indexSums.obsPerSize, count));
  alignment.meanTradeAreaPerSizeIndex = OneIfZero(Ratio(alignment.indexSums.tradeAreaPerSize, count));
  for (AlignedFacility& line : alignment.byImage) {
    line.normalised = line.indexes;
    line.normalised.obsPerSize = IndexOf(line.indexes.obsPerSize, alignment.meanObsPerSizeIndex);
    line.normalised.tradeAreaPerSize = IndexOf(line.indexes.tradeAreaPerSize, alignment.meanTradeAreaPerSizeIndex);
    Add(alignment.normalisedSums, line.normalised);
  }
}

// With weights that total 100 and every index at 100, the score is 10000. PriceAdjust is a
// percentage: 90 turns that into 9000 for a price store, whose type is matched regardless of case
// and outer blanks.
float ScoreOf(const Performance& indexes, const Facility& facility, const ModelHeader& header) {
  float score = 0;
  // The order of a sum of singles can decide a tie: the measures per size come last.
  for (const int weight : {1, 3, 5, 2, 4}) score += header.IPAWeight[weight] * double{indexes.*kMeasures[weight - 1]};
  const bool priceStore = facility.Extra.FacType.trimmed().toUpper() == "PRICE";
  return priceStore ? header.PriceAdjust * double{score} * 0.01 : score;
}

void Rank(Alignment& alignment, const Model& model) {
  std::vector<float> scores;
  for (AlignedFacility& line : alignment.byImage) {
    line.score = ScoreOf(line.normalised, model.Facilities[line.fac], model.ModelHdr);
    alignment.scoreSum += line.score;
    scores.push_back(line.score);
  }
  // With the scores in descending order, the lower bound finds the first one that is not higher,
  // so a rank is 1 plus the number of higher scores. Scores of 90, 80, 80 and 70 rank 1, 2, 2 and
  // 4.
  std::ranges::stable_sort(scores, std::greater());
  for (AlignedFacility& line : alignment.byImage)
    line.ipaRank = 1 + (std::ranges::lower_bound(scores, line.score, std::greater()) - scores.begin());
}

}  // namespace

Alignment AlignFacilities(const Model& model, RatingSet ratings) {
  Alignment alignment;
  Measure(alignment, model, ratings);
  Index(alignment);
  Rank(alignment, model);
  return alignment;
}

// The alignment refers to facilities by index, so it must come from this model with its facilities
// still in the same order. The IPA rank is stored as text, and the curve adjustment reads it back
// as a number.
void StoreRanks(Model& model, const Alignment& alignment) {
  for (const int imageRank : alignment.byImage.Indexes()) {
    const AlignedFacility& line = alignment.byImage[imageRank];
    model.Facilities[line.fac].ImageRank = imageRank;
    model.Facilities[line.fac].IpaRank = QString::number(line.ipaRank);
  }
}

bool CalcIPA(Model& model, Feedback& feedback) {
  if (model.Facilities.empty()) {
    feedback.Message(kNothingToAlignText);
    return false;
  }
  // Both refusals come before anything is written, so the facilities keep the ranks they had.
  if (!IPAWeightsAddUp(model.ModelHdr)) {
    feedback.Message("Warning: Performance Alignment Weights do not total to 100");
    return false;
  }
  StoreRanks(model, AlignFacilities(model, Eight));
  return true;
}

}  // namespace tarvo
