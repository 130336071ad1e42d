/*
 * Prints the projected market as fixed-width text, with forecast volumes beside current ones. Both
 * entry points have ProjectMarket work out the figures, then print headings, a row per projected
 * line, totals and averages through the same helpers. Each projected line carries an index into
 * the model's facilities, from which the name, draw, image and closed state are read. The helpers
 * agree on column widths by hand, so a width changed in the facility row has to be changed in the
 * headings, totals and averages too.
 */
#include "engine/reportwriter/reports/projection_text.h"

#include "engine/analysis/projected_market.h"
#include "engine/analysis/wording.h"

namespace tarvo {
namespace {

// The trailing blanks go on the first two heading lines, while the extra columns extend the third.
void PrintHeadings(const ReportJob& job, int trailingBlanks, const QString& moreColumns) {
  const ModelHeader& header = job.model.ModelHdr;
  const QString volumes = "Volume   " + PerAreaText(header);
  job.Print(Spc(32) + "Forecast" + Spc(13) + "Current" + Spc(28) + "Fcst" + Spc(trailingBlanks));
  job.Print("Facility" + Spc(20) + " ---" + SpacedDateText(job.model.MarketDate()) + "---   ----" +
            DateText(job.model.FieldDate()) + " ----       T.A.    %      " + SizeWord(header) + Spc(trailingBlanks));
  job.Print(" Map Key    Name" + Spc(15) + volumes + Spc(6) + volumes + "      Diff.   Chg      Area    Draw  Image" +
            moreColumns);
  job.Print();
}

// Each form of the forecast is 19 characters wide (11 for the volume, 8 for the rate), so a closed
// or hidden forecast does not shift the later columns. For a closed facility, 16 blanks likewise
// replace change (6) and area (10).
QString FacilityLine(const Facility& facility, const ProjectedMarket::Line& line) {
  const QString forecast = facility.Closed      ? " --closed--   -----"
                           : line.forecastShown ? Amount(11, line.forecast) + Rate(8, line.forecastPerArea)
                                                : Spc(19);
  const QString changeAndArea = facility.Closed ? Spc(16) : Right(6, u"0", line.percentChange) + Amount(10, line.size);
  return KeyAndName(facility, 2) + forecast + Amount(12, facility.ObsVol) + Rate(8, line.currentPerArea) +
         Amount(11, line.difference) + changeAndArea + Hundredths(8, facility.Draw) + Right(6, u"0", facility.Image);
}

// The averages rest on different groups: the forecast on `aboveLowDraw`, the current volume on
// `current`, the size on `open`. The 17 blanks span difference (11) and change (6).
QString AveragesLine(const ProjectedMarket& market) {
  const auto averages = [](const ProjectedMarket::Sums& sums) {
    return Amount(12, sums.AverageVolume()) + Rate(8, sums.VolumePerArea());
  };
  return "Averages" + Spc(17) + averages(market.aboveLowDraw) + averages(market.current) + Spc(17) +
         Amount(10, market.open.AverageSize()) + Spc(8) + Right(6, u"0", market.averageImage);
}

}  // namespace

void FIRptProjMkt(const ReportJob& job, const Members& facilities) {
  const ProjectedMarket market = ProjectMarket(job.model, facilities, job.settings.LowDraw, kTextProjection);
  PrintHeadings(job, 15, {});
  for (const ProjectedMarket::Line& line : market.lines) {
    const Facility& facility = job.model.Facilities[line.fac];
    job.Print(FacilityLine(facility, line));
    PrintAddress(job, facility, 11);
  }
  job.Print();
  // The star in the mask ties the total to the notes printed below it. The closing 30 blanks cover
  // change, area, draw and image: 6 + 10 + 8 + 6.
  job.Print("Totals" + Spc(19) + Right(12, market.starred ? u"* #,##0" : u"#,##0", market.open.volume) + Spc(8) +
            Amount(12, market.current.volume) + Spc(8) + Amount(11, market.difference) + Spc(30));
  job.Print(AveragesLine(market));
  if (!market.starred) return;
  job.Print();
  if (market.lowDraw > 0) job.Print(LowDrawNote(market.lowDraw));
  job.Print(HiddenForecastsNote() + ".");
}

void FIRptProjMktPlus(const ReportJob& job, const Members& facilities) {
  const ProjectedMarket market = ProjectMarket(job.model, facilities, job.settings.LowDraw, kTextPlusProjection);
  PrintHeadings(job, 0, "  Curve  Radius");
  for (const ProjectedMarket::Line& line : market.lines) {
    const Facility& facility = job.model.Facilities[line.fac];
    job.Print(FacilityLine(facility, line) + Hundredths(8, facility.Curve) + Hundredths(8, line.radius));
  }
  job.Print();
  // The label and 59 blanks make 65 characters, the same offset at which the difference starts in
  // the totals line of the other report.
  job.Print("Totals" + Spc(59) + Amount(11, market.difference));
  job.Print(AveragesLine(market));
}

}  // namespace tarvo
