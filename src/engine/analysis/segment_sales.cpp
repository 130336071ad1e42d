/*
 * Sums sales and potential by lifestyle segment, and again by the row a segment belongs to.
 * SalesBySegment does so for the model over all sectors. SurveysBySegment takes each facility's
 * survey sets, and SurveyBySegment sets the model's sales beside the surveyed ones over the
 * surveyed sectors alone.
 */
#include "engine/analysis/segment_sales.h"

#include "engine/analysis/segments.h"
#include "engine/analysis/selections.h"
#include "engine/base/number_text.h"
#include "engine/calc/totals.h"
#include "engine/model/lifestyle.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr float kLeastPerCapita = 0.01f;

// Both sums are rounded to float at each step, so the order of the sectors can affect the last
// digits.
SegmentSales SalesIn(const Model& model, int fac, const Members& sectors) {
  return {.sales = SumOver<float>(sectors, [&](int sec) { return model.VolumeMatrix(fac, sec); }),
          .potential = SumOver<float>(sectors, [&](int sec) { return Potential(model.Sectors[sec]); })};
}

void Add(SegmentSales& total, const SegmentSales& part) {
  total.sales += part.sales;
  total.potential += part.potential;
}

SurveyComparison Compare(const SegmentSales& modelled, const SegmentSales& surveyed) {
  return {.modelShare = static_cast<float>(modelled.Share()),
          .surveyShare = static_cast<float>(surveyed.Share()),
          .modelSales = static_cast<float>(modelled.sales),
          .surveySales = static_cast<float>(surveyed.sales)};
}

bool CheckDemand(const Sector& sector, Feedback& feedback) {
  if (sector.PCE >= kLeastPerCapita && sector.CurPop >= 1) return true;
  feedback.Message(" Sector " + Masked(KeyNumber(sector.Key), u"####.00") +
                   " ,which is in the survey data, has no demand.  Check current population and " + TermPCS +
                   ".  Report aborted");
  return false;
}

// Returns nothing as soon as one surveyed sector fails CheckDemand, so no partly filled survey
// gets out.
std::optional<SegmentSurvey> SurveyBySegment(const Model& model, int fac, const CorrelationSet& set,
                                             Feedback& feedback) {
  Members sectors;
  // Indexed by sector record, not by position in the survey, because the segment groups below hold
  // record indexes.
  Table<float> surveySales(model.NumSec());
  for (const SurveyedSector& surveyed : Correlate(model, fac, set).sectors) {
    if (!CheckDemand(model.Sectors[surveyed.sec], feedback)) return {};
    sectors.push_back(surveyed.sec);
    surveySales[surveyed.sec] = surveyed.surveySales;
  }

  const SegmentScheme scheme(model.ModelHdr);
  SegmentSurvey survey{.fac = fac};
  std::vector<SurveyComparison> comparisons;
  std::map<int, SegmentSales> modelledRows, surveyedRows;
  for (const auto& [segment, members] : SectorsBySegment(model, sectors)) {
    const SegmentSales modelled = SalesIn(model, fac, members);
    // The surveyed side borrows the modelled potential, so the two shares have the same divisor
    // and differ only by their sales.
    const SegmentSales surveyed{SumOver<float>(members, [&](int sec) { return surveySales[sec]; }), modelled.potential};
    survey.bySegment[segment] = comparisons.emplace_back(Compare(modelled, surveyed));
    // Rows add up sales and potential, not shares: 50 of 200 and 10 of 400 make 60 of 600, which
    // is 10 percent, while the mean of the shares would be 13.75.
    Add(modelledRows[scheme.RowOf(segment)], modelled);
    Add(surveyedRows[scheme.RowOf(segment)], surveyed);
  }
  // Both maps got their keys in the same loop, so the lookup in surveyedRows finds an entry for
  // every row.
  for (const auto& [row, modelled] : modelledRows) survey.byRow[row] = Compare(modelled, surveyedRows[row]);
  survey.fit = FitOf(comparisons);
  return survey;
}

}  // namespace

std::vector<FacilitySegmentSales> SalesBySegment(const Model& model, const Members& facilities) {
  const SegmentScheme scheme(model.ModelHdr);
  const Segmentation groups = SectorsBySegment(model);
  std::vector<FacilitySegmentSales> all;
  for (const int fac : facilities) {
    all.push_back({.fac = fac, .byRow = Table<SegmentSales>(scheme.Rows())});
    // A closed facility keeps its place in the result, with rows of zeros and no segments.
    if (model.FacClosed(fac)) continue;
    for (const auto& [segment, sectors] : groups) {
      const SegmentSales sales = SalesIn(model, fac, sectors);
      all.back().bySegment[segment] = sales;
      Add(all.back().byRow[scheme.RowOf(segment)], sales);
    }
  }
  return all;
}

std::vector<SegmentSurvey> SurveysBySegment(const Model& model, const Members& facilities, Feedback& feedback) {
  std::vector<SegmentSurvey> surveys;
  for (const int fac : facilities) {
    for (const CorrelationSet& set : model.CorrelationSets) {
      // A facility can have several sets, and each yields its own survey. One that is left out
      // does not stop the rest.
      if (set.FacKey != model.Facilities[fac].Key) continue;
      if (auto survey = SurveyBySegment(model, fac, set, feedback)) surveys.push_back(std::move(*survey));
    }
  }
  return surveys;
}

}  // namespace tarvo
