// The sectors grouped by lifestyle segment, and what they add up to.
#pragma once

#include <vector>

#include "engine/analysis/demographics.h"

namespace tarvo {

struct SegmentSectors {
  int segment = 0;
  Members sectors;  // In record order; never empty.
};

// The segments that have sectors, in the order of their codes.
using Segmentation = std::vector<SegmentSectors>;

Segmentation SectorsBySegment(const Model& model, const Members& sectors);
Segmentation SectorsBySegment(const Model& model);

struct SegmentProfile : AreaProfile {
  int segment = 0;

  double PerCapita() const { return potential / curPop; }
};

// The segments where somebody lives. Households and income go by the current population too, and a household
// has at least one person.
std::vector<SegmentProfile> DemographicsBySegment(const Model& model);

enum class Aggregation { Sum, Average, WeightedByCurPop };

// Of `values`, which has one for each sector of the model. Where nobody lives a weighted average is 0.
double Aggregate(const Model& model, const Members& sectors, const Table<float>& values, Aggregation rule);

}  // namespace tarvo
