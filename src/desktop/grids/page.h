// The pages of the main window, in the order of their tabs.
#pragma once

namespace tarvo {

enum class Page {
  HeaderInfo,
  Facilities,
  Sectors,
  Barriers,
  CurveOverride,
  ImageOverride,
  RadiusOverride,
  SisterPairs,
  ProjectInfo,
  FacilityGroups,
  SectorGroups,
  Correlation,
  SiteEvaluation,
  MarketTotals,
  Report,
  Forecast,
};

}  // namespace tarvo
