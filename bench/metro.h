// The large market that everything is measured on: 900 stores and 9,000 sectors.
#pragma once

#include "engine/base/files.h"
#include "engine/calc/market.h"
#include "engine/model/model_file.h"
#include "support/engine/project_files.h"

namespace tarvo {

// What the process holds now.
inline double ResidentMegabytes() {
  const QString status = ReadTextFile("/proc/self/status");
  return status.section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

inline Model OpenedMetro() {
  NoFeedback silent;
  return ReadData(ProjectFile("bench/data/metro.bal"), silent).value();
}

inline Model CalculatedMetro(Mode mode) {
  Model model = OpenedMetro();
  model.ModelMode = mode;
  NoFeedback silent;
  CalcMkt(model, silent);
  return model;
}

}  // namespace tarvo
