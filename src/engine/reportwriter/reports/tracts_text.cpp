/*
 * Prints two tables by census tract: the sales forecast of one facility, and the population with
 * its makeup. Each entry point first makes sure there is something to report and otherwise only
 * sends a message. The analysis code supplies both the tract rows and the totals, and the same
 * column helpers print the two, so that they stay aligned.
 */
#include "engine/reportwriter/reports/tracts_text.h"

#include "engine/analysis/tract_volumes.h"
#include "engine/analysis/tracts.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

QString Tenths(int width, double value) { return Right(width, u"0.0", value); }
// A very short amount makes the column narrower: at width 12, a single digit takes 11 characters,
// and what follows moves left by one.
QString Dollars(int width, double value) { return ShortPadded(width, Masked(value, kBlankAtZero)); }

QString TakingsColumns(const Takings& takings, int populationWidth) {
  return Right(populationWidth, kBlankAtZero, takings.population) + Rate(8, takings.PerCapita()) +
         Dollars(11, takings.potential) + Tenths(10, takings.Share()) + Dollars(12, takings.volume);
}

QString PopulationColumns(const AreaProfile& people) {
  return Amount(10, people.censusPop) + Right(10, kBlankAtZero, people.curPop);
}

QString MakeupColumns(const AreaProfile& people) {
  const PopulationShares& shares = people.shares;
  QString columns;
  // The order of this list must match the headings printed by FIBalTractData, as nothing else ties
  // a share to its column.
  for (const double share : {shares.asian, shares.black, shares.hispanic, shares.white, shares.under18, shares.over65})
    columns += Tenths(7, share);
  return columns + Right(9, kBlankAtZero, people.income) + Hundredths(7, people.householdSize);
}

}  // namespace

void FIRptFcstTract(const ReportJob& job, int fac) {
  // This comes before the first line is printed, so a market without sectors leaves no half-made
  // report.
  if (job.model.Sectors.empty()) return job.feedback.Message(kNoSectorsForReport);

  const TractForecast forecast = ForecastByTract(job.model, fac);
  const int year = job.model.MarketDate().year;
  job.Print(Spc(25) + "Sales Forecast    ");
  job.Print();
  job.Print(Spc(32) + "Available  Projected");
  job.Print("   Census       " + BareNumber(year) + Spc(11) + "Suprmkt    Share of   Dollars");
  job.Print("    Tract         Pop    " + TermPCS + "     Dollars     Market    to Site");
  job.Print();
  for (const TractForecast::Line& line : forecast.lines)
    job.Print(Hundredths(9, line.tract) + TakingsColumns(line.takings, 12));
  job.Print();
  job.Print("Totals/Avgs" + TakingsColumns(forecast.total, 10));
  job.Print();
  // The label and blanks take 43 characters, which puts the percentage under the market share,
  // ending at 50, and the dollars under the last column, ending at 62.
  job.Print("Projected Dollars from Beyond TA" + Spc(11) + Tenths(7, forecast.percentBeyond) +
            Dollars(12, forecast.VolumeBeyond()));
  job.Print();
  // With a four-digit year the text before the amount is 41 characters long, so the amount also
  // ends at 62.
  job.Print("Projected Total Sales (" + ShortText(year) + ")" + Spc(13) +
            Right(21, kBlankAtZero, forecast.storeVolume));
}

void FIBalTractData(const ReportJob& job) {
  const auto census = CensusByTract(job.model);
  // `census` holds either the tables or the reason there are none, and must not be dereferenced
  // before this check.
  if (!census) return job.feedback.Message(census.error());

  const ModelHeader& header = job.model.ModelHdr;
  job.Print(Spc(15) + "Trade Area Data by Census Tract");
  job.Print();
  job.Print(Spc(81) + "Median    Avg");
  job.Print("   Census     " + BareNumber(header.CensusYear) + Spc(3) + BareNumber(header.FieldYear) +
            "   % Chg    %      %     %      %       %      %     Hhld    Hhld");
  job.Print("    Tract       Pop      Pop    " + YearText2(header.CensusYear) + "-" + YearText2(header.FieldYear) +
            "  Asian  Black  Hisp  White    <18    >65   Income   Size");
  job.Print();
  for (const TractCensus::TractSummary& tract : census->tracts) {
    // A tract and the whole market both pass as an AreaProfile, which lets rows and summary lines
    // use the same columns.
    job.Print(Hundredths(9, tract.Tract) + PopulationColumns(tract) + Tenths(7, tract.GrowthSinceCensus()) +
              MakeupColumns(tract));
  }
  job.Print();
  job.Print(" Totals  " + PopulationColumns(census->market));
  // Growth ends at character 36 here (9 + 18 + 9) as in the rows (9 + 20 + 7), but with two
  // decimals where the rows have one.
  job.Print(" Averages" + Spc(18) + Rate(9, census->market.GrowthSinceCensus()) + MakeupColumns(census->market));
}

}  // namespace tarvo
