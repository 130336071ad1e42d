/*
 * Prints, sector by sector, the shares and sales of the model beside those of a facility's survey,
 * then the overall fit if there is one. It uses the first survey found for the facility. Messages
 * go to the feedback and not into the report.
 */
#include "engine/reportwriter/reports/correlation_text.h"

#include "engine/analysis/survey_fit.h"
#include "engine/analysis/wording.h"

namespace tarvo {

void FIBalCorr(const ReportJob& job, int fac) {
  const Model& model = job.model;
  const Facility& facility = model.Facilities[fac];
  const auto survey = FirstSurveyOf(model, fac);
  // Returns before anything is printed, so a facility without a survey gives no report.
  if (!survey) return job.feedback.Message(NumberText(KeyNumber(facility.Key)) + " does not have survey data.");

  const Correlation correlation = Correlate(model, fac, model.CorrelationSets[*survey]);
  job.Print(SpacedFacilityKeyText(facility) + Spc(12) + DateText(model.FieldDate()) + Spc(12) +
            Padded(facility.Name, kNameWidth));
  job.Print();
  job.Print(" Sector  ----Market Share---  ----------Sales----------" + Spc(13));
  job.Print("Map Key  Model  Corr.   Dif.    Model    Corr.     Dif.  Miles" + Spc(6));
  job.Print();
  for (const SurveyedSector& sector : correlation.sectors) {
    job.Print(Right(7, FacNumText(model.Sectors[sector.sec].Key)) + Hundredths(7, sector.modelShare) +
              Hundredths(7, sector.surveyShare) + Hundredths(7, sector.ShareDifference()) +
              Amount(9, sector.modelSales) + Amount(9, sector.surveySales) + Amount(9, sector.SalesDifference()) +
              Hundredths(7, sector.miles) + Spc(6));
  }
  // An incomplete survey brings a message but does not end the report; only a missing fit leaves
  // out the closing rows.
  if (!correlation.complete) job.feedback.Message(kIncompleteSurvey);
  if (!correlation.fit) return;

  const SurveyFit& fit = *correlation.fit;
  job.Print();
  // The widths put each figure under its difference column: 6 + 22 = 28 is the key and three
  // shares at 7 each, and 27 more is three sales columns at 9. "Coefficient" has 11 characters, so
  // it takes 17 to reach the same 28.
  job.Print("Totals" + Hundredths(22, fit.shareDifference) + Amount(27, fit.salesDifference) + Spc(13));
  job.Print("Coefficient" + Hundredths(17, fit.shareCoefficient) + Rate(27, fit.salesCoefficient) + Spc(13));
}

}  // namespace tarvo
