/*
 * Prints a facility's market share by distance band, each band's own figures beside the cumulative
 * ones. Both reports get their bands from BandsOf() and print them with PrintBands(); the second
 * goes on to list the sectors of each band. The bands are complete before the first line is
 * printed, so a failure leaves no partial report.
 */
#include "engine/reportwriter/reports/distance_text.h"

#include "engine/analysis/distance_bands.h"
#include "engine/analysis/wording.h"
#include "engine/base/failure.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kMaxBands = 32767;
constexpr int kKeysPerLine = 9;

// Turns an error from the band calculation, such as passing kMaxBands, into an exception that
// carries its text.
DistanceBands BandsOf(const Model& model, int fac, float interval) {
  auto bands = BandsByDistance(model, fac, interval, kMaxBands);
  if (!bands) throw Failure(ErrorNumber::Overflow, bands.error());
  return std::move(*bands);
}

QString Bounds(const DistanceBands::Band& band) { return Rate(5, band.lower) + u'-' + Rate(5, band.upper); }

QString Reach(const BandFigures& figures, int width) {
  return Amount(width, figures.population) + Rate(7, figures.Share()) + Amount(width, figures.volume);
}

// `date` brings its own trailing blanks and `equals` its own spacing, because the two reports
// space the first line differently.
void PrintBands(const ReportJob& job, const DistanceBands& reach, const QString& date, const QString& equals) {
  const Facility& facility = job.model.Facilities[reach.fac];
  job.Print(SpacedFacilityKeyText(facility) + Spc(15) + date + TermDraw + equals + NumberText(facility.Draw));
  job.Print(Spc(45) + " -------------Cumulative----------");
  job.Print("  Distance      Pop.   M.S.   Volume %Sales       Pop.   M.S.     Volume %Sales");
  job.Print();
  for (const DistanceBands::Band& band : reach.bands) {
    job.Print(Bounds(band) + Reach(band.own, 9) + Rate(7, band.own.percentOfSales) + Reach(band.cumulative, 11) +
              Hundredths(7, band.cumulative.percentOfSales));
  }
}

// Starts a new line before a key and not after one, so a full last line is not followed by an
// empty one: 20 sectors give lines of 9, 9 and 2. A band without sectors prints its bounds alone.
void PrintSectorList(const ReportJob& job, const DistanceBands::Band& band) {
  QString line = Bounds(band);
  for (int listed = 0; const int sec : band.sectors) {
    // Prints the finished line and starts the next with ten blanks in a single step.
    if (listed > 0 && listed % kKeysPerLine == 0) job.Print(std::exchange(line, Spc(10)));
    line += "  " + FacNumText(job.model.Sectors[sec].Key).trimmed();
    ++listed;
  }
  job.Print(line);
}

}  // namespace

void FIRptMSDist(const ReportJob& job, int fac, float interval) {
  PrintBands(job, BandsOf(job.model, fac, interval), SpacedDateText(job.model.MarketDate()) + Spc(25), "= ");
}

void FIBalMSDist(const ReportJob& job, int fac) {
  const DistanceBands reach = BandsOf(job.model, fac, job.model.ModelHdr.InMiles() ? 0.5f : 1.0f);
  PrintBands(job, reach, DateText(job.model.FieldDate()) + Spc(26), "=");
  job.PrintEmpty(2);
  job.Print("Sectors used are:");
  job.Print();
  for (const DistanceBands::Band& band : reach.bands) PrintSectorList(job, band);
}

}  // namespace tarvo
