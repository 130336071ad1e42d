// What the analyst types to start a site search, and its check.
#pragma once

#include <QString>
#include <expected>
#include <optional>
#include <vector>

#include "engine/analysis/site_search.h"

namespace tarvo {

// Distances and the size are in the model's units.
struct SiteSearchEntries {
  QString spacing = "1", border = "0", exclusionDistance = "0", exclusionGroup;
  QString draw = "0", image, curve, radius, size;
  std::optional<QString> curveChain, imageChain;  // With one, the fixed curve or image is not read.
  QString curveAddend, imageAddend;
  bool transfer = false;
  QString maxTransfer, startNumber = "1000";
  QString weightsFacility = "0";  // 0 asks for a weights file.
};

struct SiteSearchRefusal {
  QString SiteSearchEntries::*entry = nullptr;  // The one at fault.
  QString text;
  bool offersRetry = false;
};

// Whether the entries ask for lifestyle weights from a file, which the caller then reads.
bool NeedsWeightsFile(const Model& model, const SiteSearchEntries& entries);

// Stops at the first entry that is refused. A transfer onto keys in use is no refusal: the user is told, and the
// search goes without it.
std::expected<SiteSearch, SiteSearchRefusal> CheckSiteSearch(const Model& model, const SiteSearchEntries& entries,
                                                             const std::optional<SegmentWeights>& fileWeights,
                                                             Feedback& feedback);

// A chain of open stores that a curve or an image may be taken from.
struct ReferenceChain {
  QString name;
  int stores = 0;
  float averageCurve = 0, averageImage = 0;
};

std::vector<ReferenceChain> ReferenceChains(const Model& model);

}  // namespace tarvo
