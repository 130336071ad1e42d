// The scripts that sectors have to give, and the part of them that floats.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace tarvo {

// At the field date, whatever date the model is calculated for.
inline double BasePotential(const Sector& sector) { return static_cast<double>(sector.BasePop) * sector.BasePCE; }
double BasePotential(const Model& model);

// A market with a potential of 1 or less has nothing to take a share of.
inline double PercentOfPotential(double amount, double potential) {
  return potential > 1 ? amount * 100 / potential : 0;
}

struct PotentialFigures {
  double population = 0;
  double perCapita = 0;
  double potential = 0;
  double floatPercent = 0;
  double floatAmount = 0;
};

struct SectorSummary {
  struct Line : PotentialFigures {
    MapKey key = 0;
  };

  std::vector<Line> lines;
  PotentialFigures total;  // Its per-capita value and float percent are weighted averages.
};

SectorSummary SummarizeSectors(const Model& model, const Members& sectors);

}  // namespace tarvo
