// The large market that everything is measured on: 900 stores and 9,000 sectors.
#pragma once

#include "engine/analysis/search_box.h"
#include "engine/analysis/site_search.h"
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

// At least 2,500 sites, each with the curve of a chain's closest store.
inline SiteSearch MetroSiteSearch(const Model& model) {
  SiteSearch search{.MultiLocSpacing = 10,
                    .MultiLocDraw = 90,
                    .MultiLocImage = {.fixed = 100},
                    .MultiLocCurve = {.chain = model.Facilities[1].Extra.Chain},
                    .MultiLocRadius = 2,
                    .MultiLocSize = 10000};
  while (SitesInSearchBox(model, search.MultiLocSpacing, 0).value().size() < 2500) search.MultiLocSpacing *= 0.99f;
  return search;
}

}  // namespace tarvo
