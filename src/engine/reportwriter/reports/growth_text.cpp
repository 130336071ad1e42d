/*
 * Prints sales forecasts made under a strategy: one facility by year, one facility by quarter and
 * then by year, or several facilities over three years. The single-facility reports share their
 * headings and PrintPeriods(), which runs the forecast itself. The three-year report checks the
 * strategy first and has a layout of its own.
 */
#include "engine/reportwriter/reports/growth_text.h"

#include "engine/analysis/growth.h"
#include "engine/analysis/three_year_growth.h"
#include "engine/analysis/wording.h"

namespace tarvo {
namespace {

void PrintHeadings(const ReportJob& job, int fac) {
  job.Print(FacilityKeyText(job.model.Facilities[fac]) + Spc(10) + DateText(job.model.MarketDate()));
  job.Print();
  job.Print(Spc(19) + " Sales Forecast");
  job.Print();
  job.Print(Spc(18) + "Weekly Sales  " + PerAreaText(job.model.ModelHdr));
  job.Print();
}

// The index of each entry is its period number, from which the label is made. Every call runs a
// new forecast, so the quarterly report runs two.
void PrintPeriods(const ReportJob& job, int fac, const ForecastStrategy& strategy, Periods periods) {
  const Table<PeriodSales> series = ForecastSales(job.model, strategy, fac, periods, job.feedback);
  for (const int period : series.Indexes()) {
    job.Print(Right(9, periods == Periods::Quarters ? QuarterLabel(period) : YearLabel(period)) + Spc(7) +
              Amount(12, series[period].sales) + Rate(9, series[period].perArea));
    job.Print();
  }
}

// Each year takes 18 characters, the 11 and 7 of YearColumns(). The 25 blanks in front cover the
// key and name, and the 13 at the end cover draw (7) and image (6).
void PrintThreeYearHeadings(const ReportJob& job) {
  QStringList dates;
  for (const int years : {0, 1, 2}) dates << "---" + DateText(YearsAfter(job.model.MarketDate(), years)) + "---";
  job.Print();
  job.Print(Spc(25) + QString("       Forecast   ").repeated(3) + Spc(13));
  job.Print("Facility" + Spc(21) + dates.join(Spc(4)) + Spc(13));
  job.Print("Map Keys  Name" + Spc(11) + ("     Volume  " + PerAreaText(job.model.ModelHdr)).repeated(3) +
            "  Draw  Image");
  job.Print();
}

QString YearColumns(const Slots<ThreeYearGrowth::Year, 3>& years) {
  QString columns;
  for (const ThreeYearGrowth::Year& year : years) columns += Amount(11, year.sales) + Rate(7, year.perArea);
  return columns;
}

}  // namespace

void FIRptGrowth(const ReportJob& job, int fac, const ForecastStrategy& strategy) {
  PrintHeadings(job, fac);
  PrintPeriods(job, fac, strategy, Periods::YearEnds);
  job.Print();
  job.Print(InflationText(job.model.ModelHdr));
}

// The headings are printed once and serve both the quarters and the years.
void FIRptQuarters(const ReportJob& job, int fac, const ForecastStrategy& strategy) {
  PrintHeadings(job, fac);
  PrintPeriods(job, fac, strategy, Periods::Quarters);
  job.Print();
  PrintPeriods(job, fac, strategy, Periods::YearEnds);
}

void FIRptGrowth3Yr(const ReportJob& job, const Members& facilities, const ForecastStrategy& strategy, int forecast) {
  // Ends with a message before any forecast is run or any line is printed.
  if (const auto usable = CheckThreeYears(strategy, forecast); !usable) return job.feedback.Message(usable.error());

  const ThreeYearGrowth growth = ForecastThreeYears(job.model, strategy, facilities, job.feedback);
  PrintThreeYearHeadings(job);
  for (const ThreeYearGrowth::Line& line : growth.lines) {
    const Facility& facility = job.model.Facilities[line.fac];
    job.Print(KeyAndName(facility, 1) + YearColumns(line.years) + Rate(7, facility.Draw) +
              Right(6, u"0", facility.Image));
  }
  // For a single facility the averages would only repeat its line. The image average is 13 wide,
  // so it spans the draw column, which has no average, and ends under the images.
  if (growth.lines.size() > 1) {
    job.Print();
    job.Print("       Averages          " + YearColumns(growth.average) + Right(13, u"0", growth.averageImage));
  }
  job.Print();
  job.Print(InflationText(job.model.ModelHdr) + Spc(77));
}

}  // namespace tarvo
