// Image performance alignment (IPA): ranks the facilities by image and by how they perform, to compare the two.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// The fits count eight ratings; the report adds seasonal, snack and grocery.
enum class RatingSet { Eight, Eleven };

// The five measures of performance, in the order of the header's weights.
struct Performance {
  float obsVol = 0, obsPerSize = 0;
  float tradeAreaVol = 0, tradeAreaPerSize = 0;
  float ratingPoints = 0;
};

struct AlignedFacility {
  int fac = 0;
  Performance measures;
  Performance indexes;     // Each measure against the market's, which is 100.
  Performance normalised;  // The indexes as they are weighted: those per size rescaled to average 100.
  float score = 0;
  int ipaRank = 0;  // Equal scores share a rank.
};

struct Alignment {
  Table<AlignedFacility> byImage;  // Highest first, so that the position is the image rank.

  // Sums over all facilities, closed ones too.
  float imageSum = 0, sizeSum = 0, scoreSum = 0;
  Performance measureSums, indexSums, normalisedSums;

  // What the indexes and the normalised indexes are taken against; never 0.
  Performance market;
  float meanObsPerSizeIndex = 1, meanTradeAreaPerSizeIndex = 1;
};

inline const QString kNothingToAlignText = QStringLiteral("You cannot calculate IPA without facilities");

Alignment AlignFacilities(const Model& model, RatingSet ratings);

// Writes both ranks into the facilities.
void StoreRanks(Model& model, const Alignment& alignment);

// Aligns on eight ratings and stores the ranks. False, after a message, when it cannot.
bool CalcIPA(Model& model, Feedback& feedback);

}  // namespace tarvo
