// The large market that the reports are measured on.
#pragma once

#include "engine/calc/market.h"
#include "engine/model/model_file.h"
#include "support/engine/project_files.h"

namespace tarvo {

inline Model CalculatedMetro(Mode mode) {
  NoFeedback feedback;
  Model model = ReadData(ProjectFile("bench/data/metro.bal"), feedback).value();
  model.ModelMode = mode;
  CalcMkt(model, feedback);
  return model;
}

}  // namespace tarvo
