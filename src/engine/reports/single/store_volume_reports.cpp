/*
 * Breaks a store's volume down by sector or by census tract, one row for each line of the
 * analysis, with sums beneath. Headings come from a helper for each report, and the lines arrive
 * already chosen and computed. The sector report also accounts for sectors under a cutoff and for
 * sales from outside the trade area. Cells whose ratio has no basis are left empty.
 */
#include "engine/reports/single/store_volume_reports.h"

#include "engine/base/numbers.h"
#include "engine/reports/frame/report_sheet.h"
#include "engine/reports/single/single_wording.h"

namespace tarvo {
namespace {

Sheet SectorSheet(const Model& model, const SectorVolumes& volumes) {
  const Facility& facility = model.Facilities[volumes.fac];
  Sheet sheet = ReportSheet({.widths = {12, 6, 9, 9, 9, 10, 10, 10}, .frozenRows = 7});
  sheet.Put(1, 4, {"STORE VOLUME REPORT BY SECTOR", kTitle});
  sheet.Put(3, 1, FacilityKeyText(facility));
  sheet.Put(3, 6, {WideDateText(model.MarketDate()), kRight});
  // A report's heading.
  sheet.Put(3, 8, {DrawHeading(static_cast<float>(RoundEven(facility.Draw))), kRight});
  // Shown only when a cutoff is in force; the closing sums change with it too.
  if (volumes.cutoff > 0) sheet.Put(4, 7, "Market Share Cutoff = " + ShortText(volumes.cutoff));
  sheet.Row(5, kHeading, {"Sector", "Sector", "Expected", "% of "});
  sheet.Row(6, kHeading,
            {"Map Key", "Share", "Volume", "Sales", "Pop.", "Potential", TermFloat, DistanceHeading(model.ModelHdr)});
  return sheet;
}

void AppendSectorTotals(Sheet& sheet, const SectorVolumes& volumes) {
  // Writes one closing row in the columns of the sector lines. The share comes ready-made, as its
  // source differs from row to row, while the float is worked out from the sum and shown only if
  // hasFloat is set.
  const auto append = [&](const QString& label, const Entry& share, double volume, const Takings& sum, bool hasFloat) {
    sheet.Append({label, share, Whole(volume), "", Whole(sum.population), Whole(sum.potential),
                  OnlyIf(hasFloat, Fixed(sum.FloatPercent(), 2))});
  };
  const Takings &listed = volumes.listed, &others = volumes.others;
  // A potential of 1 or less counts as none, and the shares or floats based on it stay empty.
  const bool anyListed = listed.potential > 1, anyOthers = others.potential > 1;
  const Entry marketShare = Ungrouped(volumes.marketShare, 2);
  // Without a cutoff no sectors are held back, so a single total is enough and the function ends
  // here. Otherwise the listed sectors, the others and the two together each get a row, then what
  // comes from outside the trade area.
  if (volumes.cutoff == 0) return append("TA Total", marketShare, listed.volume, listed, anyListed);

  append("Sub Total", OnlyIf(anyListed, Ungrouped(listed.Share(), 2)), listed.volume, listed, anyListed);
  append("Other Sectors", OnlyIf(anyOthers, Ungrouped(others.Share(), 2)), volumes.OtherVolume(), others, anyOthers);
  append("TA Total", marketShare, volumes.tradeAreaVolume, volumes.Total(), anyListed);
  sheet.Append();
  sheet.Append({"Outside TA", "", Whole(volumes.OutsideVolume())});
}

// Dated by the field date, whereas the sector report carries the market date.
Sheet TractSheet(const Model& model, const Facility& facility) {
  Sheet sheet = ReportSheet({.widths = {8, 6, 9, 9, 10, 10, 10}, .frozenRows = 7});
  sheet.Put(1, 4, {"STORE VOLUME REPORT BY CENSUS TRACT", kTitle});
  sheet.Row(3, {FacilityKeyText(facility), "", "", WideDateText(model.FieldDate()), "",
                Entry(DrawHeading(facility.Draw), kRight)});
  sheet.Row(5, kHeading, {"Census", "Tract", "Expected"});
  sheet.Row(6, kHeading, {"Tract", "Share", "Volume", "Pop.", "Potential", TermFloat, DistanceHeading(model.ModelHdr)});
  return sheet;
}

}  // namespace

Sheet RptStVolBySec(const Model& model, const SectorVolumes& volumes) {
  Sheet sheet = SectorSheet(model, volumes);
  for (const SectorVolumes::Line& line : volumes.lines) {
    // May have no value, in which case the cell stays empty rather than showing zero.
    const auto percentOfSales = volumes.PercentOfSales(line);
    sheet.Append({KeyEntry(line.key), Ungrouped(line.share, 2), Whole(line.takings.volume),
                  percentOfSales ? Fixed(*percentOfSales, 2) : Entry(), Whole(line.takings.population),
                  Whole(line.takings.potential), Fixed(line.floatPercent, 2), Fixed(line.distance, 2)});
  }
  sheet.Append();
  AppendSectorTotals(sheet, volumes);
  // Comes after all the partial sums and gives the store's whole volume. Only its label depends on
  // whether the model is in tactics.
  sheet.Append({model.InTactics() ? "Sales Forecast" : "Total Sales", "", Whole(volumes.storeVolume)});
  return sheet;
}

Sheet RptStVolByCenTrct(const Model& model, const TractVolumes& volumes, float cutoff) {
  Sheet sheet = TractSheet(model, model.Facilities[volumes.fac]);
  for (const auto& [tract, takings, meanDistance] : volumes.lines) {
    // Share and float are left empty for a tract without potential; its volume, population and
    // distance are still shown.
    const bool hasPotential = takings.potential > 0;
    sheet.Append({Entry(Masked(tract, u"#0.00"), kRight), OnlyIf(hasPotential, Ungrouped(takings.Share(), 2)),
                  Whole(takings.volume), Whole(takings.population), Whole(takings.potential),
                  OnlyIf(hasPotential, Fixed(takings.FloatPercent(), 2)), Fixed(meanDistance, 2)});
  }
  const Takings& total = volumes.total;
  sheet.Append();
  // The cutoff changes neither the lines nor the sums here. It only decides whether the label
  // stands on the right, at zero, or on the left.
  sheet.Append({Entry("Total", cutoff == 0 ? kRight : kLeft), "", Whole(total.volume), Whole(total.population),
                Whole(total.potential)});
  sheet.Append();
  return sheet;
}

}  // namespace tarvo
