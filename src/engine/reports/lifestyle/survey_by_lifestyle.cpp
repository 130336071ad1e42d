/*
 * Compares the model with a survey, segment by segment, in one block per surveyed facility. A
 * block has its own headings, the segment lines and, when a fit exists, its totals and
 * coefficients and the subtotals by row of the scheme. Everything is appended, so the order of the
 * calls is the order on the sheet.
 */
#include "engine/reports/lifestyle/survey_by_lifestyle.h"

#include "engine/model/lifestyle.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

void AppendHeading(Sheet& sheet, const Facility& facility) {
  sheet.Append({{}, {}, {}, {"SURVEY REPORT BY LIFESTYLE", kTitle}});
  sheet.Append();
  sheet.Append(kLeft, {SpacedFacilityKeyText(facility), {}, {}, {}, {}, facility.Name});
  sheet.Append();
  const int row = sheet.Append(kCentre, {"Lifestyle"});
  // Columns 4 and 7 are the last of their groups, so the right-aligned text extends over the
  // columns to the left.
  sheet.Put(row, 4, {"-----------Market Share-----------", kHeading});
  sheet.Put(row, 7, {"----------------Sales----------------", kHeading});
  sheet.Append(kHeading, {{"Segment", kCentre}, "Model", "Survey", "Dif.", "Model", "Survey", "Dif."});
  AppendEmpty(sheet, 2);
}

void AppendComparison(Sheet& sheet, const QString& label, const SurveyComparison& line) {
  sheet.Append({{label, kCentre},
                Fixed(line.modelShare, 2),
                Fixed(line.surveyShare, 2),
                Fixed(line.ShareDifference(), 2),
                Whole(line.modelSales),
                Whole(line.surveySales),
                Whole(line.SalesDifference())});
}

// The two values stand in columns 4 and 7, under the differences of shares and of sales.
void AppendFitLine(Sheet& sheet, const QString& label, const Entry& ofShares, const Entry& ofSales) {
  sheet.Append({{label, kLeft}, {}, {}, ofShares, {}, {}, ofSales});
}

void AppendBlock(Sheet& sheet, const Model& model, const SegmentSurvey& survey) {
  const SegmentScheme scheme(model.ModelHdr);
  AppendHeading(sheet, model.Facilities[survey.fac]);
  for (const auto& [segment, line] : survey.bySegment) AppendComparison(sheet, scheme.LifestyleCode(segment), line);
  // Without a fit the block ends with its segments, and the subtotals are left out too.
  if (!survey.fit) return;

  const SurveyFit& fit = *survey.fit;
  sheet.Append();
  AppendFitLine(sheet, "Totals", Fixed(fit.shareDifference, 2), Whole(fit.salesDifference));
  AppendFitLine(sheet, "Correlation Coefficient", Fixed(fit.shareCoefficient, 2), Fixed(fit.salesCoefficient, 2));
  AppendEmpty(sheet, 2);
  for (const auto& [row, line] : survey.byRow) AppendComparison(sheet, scheme.RowLabel(row), line);
}

}  // namespace

Sheet RptSurveyLifestyle(const Model& model, const std::vector<SegmentSurvey>& surveys) {
  Sheet sheet = ReportSheet({.widths = {9, 9, 8, 8, 10, 9, 9}});
  for (const SegmentSurvey& survey : surveys) {
    // The sheet starts without rows, so only the blocks after the first are set off by two blank
    // rows.
    if (sheet.Rows() > 0) AppendEmpty(sheet, 2);
    AppendBlock(sheet, model, survey);
  }
  return sheet;
}

}  // namespace tarvo
