/*
 * Lays out one row of position, populations, per-capita value and float for each listed sector,
 * then the totals and averages, all taken ready-made from SectorParameters apart from the sectors'
 * own fields.
 */
#include "engine/reports/market/sector_parameters_report.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {

Sheet RptSectorParams(const Model& model, const SectorParameters& parameters) {
  const ModelHeader& header = model.ModelHdr;
  Sheet sheet = ReportSheet({.widths = {7, 9, 9, 8, 8, 8, 8, 6, 7}, .frozenRows = 5});
  sheet.Put(1, 4, {"Sector Parameters  ", kLeftTitle});
  // The later populations are headed by their year: a field year of 2020 with Pop2Years at 5 gives
  // 2025.
  sheet.Row(3, kHeading,
            {"Sector", "", "", "Census", header.FieldYear, header.FieldYear + header.Pop2Years,
             header.FieldYear + header.Pop3Years});
  sheet.Row(4, kHeading,
            {"Map Key", "Longitude", "Latitude", "Pop", "Pop", "Pop", "Pop", TermPCSDots, TermFloat + " %"});

  // The number of decimals comes from the model's header, so both coordinates of every sector show
  // the same precision.
  const auto coordinate = [&header](float value) { return Ungrouped(value, header.CoordDecimals()); };
  for (const int sec : parameters.sectors) {
    const Sector& sector = model.Sectors[sec];
    sheet.Append({KeyEntry(sector.Key), coordinate(sector.Lon), coordinate(sector.Lat),
                  Whole(sector.Demographics.CensusPop), Whole(sector.BasePop), Whole(sector.Pop2), Whole(sector.Pop3),
                  Fixed(sector.PCE, 2), Fixed(sector.FloatPct, 2)});
  }

  const auto& total = parameters.total;
  const auto& average = parameters.average;
  sheet.Append();
  sheet.Append({"Totals", "", "", Whole(total.census), Whole(total.base), Whole(total.pop2), Whole(total.pop3)});
  // Only this row fills the last two columns, from figures of their own in the parameters. The
  // totals leave them out, as a sum of rates would mean nothing.
  sheet.Append({"Averages", "", "", Whole(average.census), Whole(average.base), Whole(average.pop2),
                Whole(average.pop3), Fixed(parameters.perCapita, 2), Fixed(parameters.floatPercent, 2)});
  return sheet;
}

}  // namespace tarvo
