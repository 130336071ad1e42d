/*
 * Prints the sectors from which one facility draws its volume, followed by subtotals and the
 * facility's whole volume. VolumesBySector does the selection and the sums, and the code here lays
 * them out. The two entry points differ in the padding of one heading line and in the label of the
 * last volume.
 */
#include "engine/reportwriter/reports/sector_volumes_text.h"

#include "engine/analysis/sector_volumes.h"
#include "engine/analysis/wording.h"
#include "engine/base/numbers.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

// The draw is a report's figure here, as the report rounds it.
void PrintHeadings(const ReportJob& job, const Facility& facility, int trailingBlanks) {
  job.Print(FacilityKeyText(facility) + Spc(10) + DateText(job.model.MarketDate()) + Spc(18) + TermDraw + "= " +
            ShortText(RoundEven(facility.Draw)));
  job.Print();
  job.Print("Market Share Cutoff = " + ShortText(job.settings.MSCutoff));
  job.Print();
  job.Print("       Sector   Sector      Expected" + Spc(trailingBlanks));
  job.Print("      Map Key    Share       Volume   Population     Potential    " + TermFloat +
            (job.model.ModelHdr.InMiles() ? "  Miles" : " Kilometers"));
  job.Print();
}

// The volume is passed apart from the takings because the total lines do not always print the
// volume held in the takings beside it.
QString VolumeColumns(double volume, const Takings& takings) {
  return Amount(13, volume) + Amount(13, takings.population) + Amount(14, takings.potential);
}

// Label (15) and share (7) fill the same 22 characters as key (13) and share (9) in a sector row.
// The last 7 blanks stand under the distance.
QString TotalLine(const QString& label, double share, double volume, const Takings& takings) {
  return Padded(label, 15) + Hundredths(7, share) + VolumeColumns(volume, takings) +
         Hundredths(9, takings.FloatPercent()) + Spc(7);
}

// The 43 blanks cover population, potential, float and distance: 13 + 14 + 9 + 7.
QString VolumeLine(const QString& label, double volume) { return Padded(label, 22) + Amount(13, volume) + Spc(43); }

void PrintVolumes(const ReportJob& job, int fac, const QString& storeVolumeLabel) {
  const SectorVolumes volumes = VolumesBySector(job.model, fac, job.settings.MSCutoff);
  for (const SectorVolumes::Line& line : volumes.lines) {
    job.Print(Right(13, FacNumText(line.key)) + Hundredths(9, line.share) +
              VolumeColumns(line.takings.volume, line.takings) + Hundredths(9, line.floatPercent) +
              Hundredths(7, line.distance));
  }
  job.Print();
  // With a cutoff of zero the listed sectors serve as the trade area total, and neither the split
  // nor the volume from outside is printed. Otherwise listed and other sectors come first, then
  // their total.
  if (volumes.cutoff == 0) {
    job.Print(TotalLine("TA Total", volumes.marketShare, volumes.listed.volume, volumes.listed));
  } else {
    job.Print(TotalLine("Sub Total", volumes.listed.Share(), volumes.listed.volume, volumes.listed));
    job.Print(TotalLine("Other Sectors", volumes.others.Share(), volumes.OtherVolume(), volumes.others));
    job.Print(TotalLine("TA Total", volumes.marketShare, volumes.tradeAreaVolume, volumes.Total()));
    job.Print();
    job.Print(VolumeLine("Outside TA", volumes.OutsideVolume()));
  }
  // Printed in both cases, as the facility's own volume and not a sum of the lines above.
  job.Print(VolumeLine(storeVolumeLabel, volumes.storeVolume));
  job.Print();
}

}  // namespace

void FIRptStoreVolSec(const ReportJob& job, int fac) {
  PrintHeadings(job, job.model.Facilities[fac], 42);
  PrintVolumes(job, fac, "Sales Forecast");
}

void FIBalStoreVolSec(const ReportJob& job, int fac) {
  PrintHeadings(job, job.model.Facilities[fac], 0);
  PrintVolumes(job, fac, "Total Sales");
}

}  // namespace tarvo
