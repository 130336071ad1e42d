// Where one more store would do best: a fictional facility is tried at sites all over the market.
#pragma once

#include <QString>
#include <expected>
#include <optional>
#include <vector>

#include "engine/base/feedback.h"
#include "engine/calc/geography.h"
#include "engine/model/model.h"

namespace tarvo {

// The fictional facility's curve or image: fixed, or that of a chain's closest open store plus an addend.
struct SiteParameter {
  float fixed = 0;
  std::optional<QString> chain;  // Compared without regard to case.
  float addend = 0;
};

// Distances are in miles.
struct SiteSearch {
  float MultiLocSpacing = 1;
  float MultiLocBorderDist = 0;
  float MultiLocExclDist = 0;
  Members exclusionGroup;  // No site is tried closer to one of these than the exclusion distance.

  float MultiLocDraw = 0;
  SiteParameter MultiLocImage, MultiLocCurve;
  float MultiLocRadius = 0;
  float MultiLocSize = 0;
  SegmentWeights MultiLocWeights = SegmentWeights::Filled(kNeutralWeight);

  MapKey MultiLocStartKey = 100000;  // Of the best site; the others follow in whole numbers.
  bool MultiLocAutoTransfer = false;
  int MultiLocMaxTransfer = 0;
};

struct TestSite {
  struct Parameter {
    float value = 0;
    int reference = 0;  // The facility that it was taken from; 0 when it is fixed.
  };

  MapPoint location;
  Parameter curve, image;
  float volume = 0;    // From the trade area.
  double scripts = 0;  // Of the whole store; 0 without a draw.
};

struct SearchRefusal {
  QString text;
  QString title;
};

// The sites that were tried, best first; equal ones stay in the order of the search. The market must be calculated,
// and is only read: its pull sums serve every site.
std::expected<std::vector<TestSite>, SearchRefusal> SearchSites(const Model& model, const SiteSearch& search,
                                                                Feedback& feedback);

// Whether a facility has a key in the range that the transferred sites would take.
bool TransferKeysTaken(const Model& model, const SiteSearch& search);

// Adds the best sites to the model as closed facilities, with their values rounded as the report shows them.
// Adds none when they do not all fit, or when an addend gives one a curve or image that no facility may have.
std::expected<void, QString> TransferSites(Model& model, const SiteSearch& search, const std::vector<TestSite>& sites);

// The decimals that the report shows.
inline constexpr int kSiteCoordDecimals = 6;
inline constexpr int kSiteCurveDecimals = 0;
inline constexpr int kSiteImageDecimals = 2;

}  // namespace tarvo
