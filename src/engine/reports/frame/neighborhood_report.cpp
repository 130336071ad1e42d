/*
 * Lists the chosen facilities with their share and volume in a neighborhood, and closes with a
 * line of totals and averages. FiguresOf collects a facility's numbers once, and the same Figures
 * supply its row and are added to the running sum, so the closing line rests on unrounded values.
 * Two columns depend on whether the model is in tactics; otherwise their headings, or the figures
 * of the difference, are left blank.
 */
#include "engine/reports/frame/neighborhood_report.h"

#include "engine/analysis/report_volume.h"
#include "engine/base/numbers.h"
#include "engine/calc/totals.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

// A facility whose radius is below this is shown with the model's default radius.
constexpr float kLeastOwnRadius = 0.1f;

// The columns that the closing row sums or averages.
struct Figures {
  double share = 0, volume = 0, storeVolume = 0, curve = 0, size = 0, image = 0;
  double gain = 0;  // The trade-area volume less that of the field date.

  // A field added to Figures must be added here too, or its total stays 0.
  Figures& operator+=(const Figures& other) {
    share += other.share;
    volume += other.volume;
    storeVolume += other.storeVolume;
    curve += other.curve;
    size += other.size;
    image += other.image;
    gain += other.gain;
    return *this;
  }

  // Called on the sum, this divides the total volume by the total size and does not average the
  // ratios: volumes of 100 and 100 on sizes of 10 and 40 give 4, not 6.25. Without a size it is
  // blank.
  Entry PerArea() const { return OnlyIf(size > 0, Fixed(Ratio(storeVolume, size), 2)); }
};

Figures FiguresOf(const Model& model, const Neighborhood& neighborhood, int fac) {
  const Facility& facility = model.Facilities[fac];
  return {.share = neighborhood.MarketShare(fac),
          .volume = neighborhood.volumes[fac],
          .storeVolume = ReportVolume(model, fac),
          .curve = facility.Curve,
          .size = model.FacSize(fac),
          .image = facility.Image,
          .gain = model.FacVolume[fac] - ObservedTradeAreaVolume(facility)};
}

Sheet HeadedSheet(const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  const bool tactics = model.InTactics();
  Sheet sheet = ReportSheet({.widths = {6, 2, 12, 6, 7, 6, 7, 5, 5, 5, 5, 6, 5, 7}, .rows = 6, .frozenRows = 5});
  sheet.Put(1, 5, {"NEIGHBORHOOD VOLUME AND MARKET SHARE ", kLeftTitle});
  sheet.Put(1, 13, {DateText(model.MarketDate()), kRight});
  sheet.Row(3, kHeading,
            {Entry("Facility", kCentre), "", "", "Nbhd", "Nbhd", "Nbhd", OnlyIf(tactics, "Proj  "), "Vol/ ", "", "", "",
             SizeWord(header), "", OnlyIf(tactics, "T.A.")});
  sheet.Row(4, kHeading,
            {Entry("Map Key", kCentre), "", Entry("Name", kLeft), "Share", "Vol ", TermDraw, "Volume", AreaAbbr(header),
             TermDraw, TermCurve, "Radius", "Area", TermImage, OnlyIf(tactics, "Diff")});
  return sheet;
}

}  // namespace

Sheet RptNeighborhood(const Model& model, const Neighborhood& neighborhood, const Members& listed,
                      const QString& NbhdSecText, float cutoff) {
  Sheet sheet = HeadedSheet(model);
  // Leaves just the headings, and keeps the averages below from dividing by a count of 0.
  if (listed.empty()) return sheet;

  Figures sum;
  for (const int fac : listed) {
    const Facility& facility = model.Facilities[fac];
    const Figures own = FiguresOf(model, neighborhood, fac);
    // The neighborhood's draw is its part of the store's volume in percent: 50 out of 200 shows
    // 25. A store without volume gets a blank.
    sheet.Append({KeyEntry(facility.Key), "", facility.Name, Fixed(own.share, 2), Whole(own.volume),
                  OnlyIf(own.storeVolume > 0, Whole(Ratio(own.volume, own.storeVolume) * 100)), Whole(own.storeVolume),
                  own.PerArea(), Whole(facility.Draw), Fixed(facility.Curve, 2),
                  Fixed(facility.Radius < kLeastOwnRadius ? model.ModelHdr.DefRadius : facility.Radius, 2),
                  Whole(own.size), Whole(facility.Image), OnlyIf(model.InTactics(), Whole(own.gain))});
    sum += own;
  }

  const auto count = static_cast<double>(listed.size());
  sheet.Append();
  // The share and the gain are summed, while the volume, curve, size and image are averaged over
  // the listed facilities. The draws and the radius are left blank.
  sheet.Append({"", "", "Total/Average", Fixed(sum.share, 2), Whole(sum.volume / count), "", "", sum.PerArea(), "",
                Fixed(sum.curve / count, 2), "", Whole(sum.size / count), Whole(sum.image / count),
                OnlyIf(model.InTactics(), Whole(sum.gain))});
  sheet.Append();
  sheet.Append({"Neighborhood = " + NbhdSecText.trimmed()});
  // A cutoff of 0 gets no line.
  if (cutoff > 0) sheet.Append({"Market Share Cutoff is " + ShortText(cutoff)});
  return sheet;
}

}  // namespace tarvo
