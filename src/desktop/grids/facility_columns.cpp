/*
 * Builds the column table through which the facility grid reads and writes its rows. A column
 * joins a heading and a look to a way into FacilityRow: a plain path to a field, a read-only
 * figure derived from the row, or a getter and setter of its own where showing or storing needs
 * more than the field. Many columns also carry a Stale mark for the part of the calculation that
 * depends on them. Image, areas, size, ranks and weights have setters of their own, which still
 * end in WriteCell. The areas and the size work together through the row's heldSize. The table
 * fixes the header's units, size basis and lifestyle mode when it is built, so a change of these
 * needs a new table.
 */
#include "desktop/grids/facility_columns.h"

#include <cmath>

#include "engine/analysis/record_figures.h"
#include "engine/model/lifestyle.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using Access = CellAccess<FacilityRow>;
using FacColumn = GridColumn<FacilityRow>;

constexpr Style kLockedLightPink{.background = 0xFFEBEB, .locked = true};
constexpr Style kVolumeCell = AmountCell(999'999'999);
constexpr Style kSixDigitCell = AmountCell(999'999);
constexpr Style kPerSizeCell = DecimalCell(2, 0, 999.99);
// Group add and multiply hold a draw and a curve within these.
constexpr Range kOneTo99{1, 99};

// A fitted image has more decimals than its cell shows, and retyping what is shown must not lose them.
constexpr double kImageTolerance = 0.009;

constexpr auto Extra(auto field) { return Inside(&Facility::Extra, field); }

// A figure that has not been calculated becomes an empty Value, so the cell can be told from one
// whose result is zero.
Access Result(std::optional<float> FacilityResult::*figure) {
  return Access::Derived([figure](const FacilityRow& row) {
    const auto& value = row.result.*figure;
    return value ? Value(*value) : Value();
  });
}

// A column of the facility's record or of its extra record, whose cells are as its field's rule says.
FacColumn Field(const QString& heading, auto path, const Style& look = {}) { return {heading, look, path}; }

Access Image() {
  return Access::Writing(&Facility::Image, [](FacilityRow& row, const Value& value) -> Written {
    if (std::abs(value.Number() - row.Image) <= kImageTolerance) return QString();
    return WriteCell<Facility>(row, &Facility::Image, value);
  });
}

// A store takes its size from its areas only once they agree, as it is stored only then.
std::int32_t ShownSize(const FacilityRow& row, std::int32_t Facility::*size) {
  // Both conditions count: the held size gives way to the field itself as soon as the areas agree,
  // even if heldSize is still filled.
  return row.heldSize && SalesAreaTooLarge(row) ? *row.heldSize : row.*size;
}

// Writes one area and keeps track of the size the row had while its areas still agreed. Suppose
// the size is the sales area, 8000, and a write of 12000 is too large: the field takes 12000,
// heldSize takes 8000, and the size still shows 8000. If a second write of 11000 is also too
// large, the earlier size is read through ShownSize, so 8000 is held again and not 12000. A write
// that makes the areas agree empties heldSize.
Access Area(std::int32_t Facility::*area, std::int32_t Facility::*size) {
  return Access::Writing(area, [=](FacilityRow& row, const Value& value) {
    const std::int32_t before = ShownSize(row, size);
    Written written = WriteCell<Facility>(row, area, value);
    row.heldSize = SalesAreaTooLarge(row) ? std::optional(before) : std::nullopt;
    return written;
  });
}

// Locked to typing; arithmetic on a group changes the area that the size is.
Access Size(std::int32_t Facility::*size) {
  // The setter is borrowed from Area, with the size as both the area written and the size watched,
  // so arithmetic on a group keeps heldSize right just as typing into an area cell does.
  return {[size](const FacilityRow& row) { return Value(ShownSize(row, size)); }, Area(size, size).set};
}

// Neither rank means anything until the alignment has been run.
// Only for the display: a rank is shown once the alignment has written one.
Access ImageRank() {
  return {[](const FacilityRow& row) { return Value(ParseNumber(row.IpaRank) ? row.ImageRank : 0); },
          Access(&Facility::ImageRank).set};
}

// The rank is shown rounded; what is typed has passed the door of the rank's cell, and is whole.
Access IpaRank() {
  // The record keeps this rank as text. Text that is no number shows as 0, and a written number is
  // rounded and turned back into text before it is stored.
  return {[](const FacilityRow& row) { return Value(RoundEven(ParseNumber(row.IpaRank).value_or(0))); },
          [](FacilityRow& row, const Value& value) {
            return WriteCell<Facility>(row, &Facility::IpaRank, ShortText(RoundEven(value.Number())));
          }};
}

Access Weight(int segment) {
  // The path is bound to one segment here, and the setter captures it by value because it outlives
  // this call.
  const auto weight = Slot(&Facility::LifestyleWeights, segment);
  return Access::Writing(weight, [weight](FacilityRow& row, const Value& value) {
    // An emptied weight is the neutral one.
    return WriteCell<Facility>(row, weight, value.IsEmpty() ? Value(kNeutralWeight) : value);
  });
}

ColumnTable<FacilityRow> FixedColumns(const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  const QString unit = header.InSquareFeet() ? "sqft" : "sqmt";
  const bool bySalesArea = header.SizeKey == SizeBasis::SalesArea;
  // The header's size basis picks the field that counts as size. The size column, the scripts per
  // size and the Stale marks of both area columns follow this choice, so that only the area in use
  // as the size makes the pulls stale.
  const auto size = bySalesArea ? &Facility::SalesArea : &Facility::TotalArea;
  // Divides by the shown size, so that while an area is refused this figure still agrees with the
  // size column beside it.
  const auto perSize = [size](const FacilityRow& row) { return Value(Ratio(row.ObsVol, ShownSize(row, size))); };
  // The order of this list gives the column numbers in FacCol, counted from 1: the draw is ninth,
  // as kDraw says, "closed" is the 60th and "Sort" the 61st, which is kRecord. A column added,
  // removed or moved here shifts those after it, and FacCol must change with it.
  return {
      {"key", {}, {&Facility::Key, kHundredths}, Stale::Distances},
      Field("name", &Facility::Name),
      FacColumn("yrly scrpt", kGrouped, &Facility::ObsVol).RestylingRow(),
      {"scrpts/" + unit, kPerSizeCell | kLockedPink, Access::Derived(perSize)},
      {"calc scrpt", kVolumeCell | kLockedLightPink, Result(&FacilityResult::volume)},
      {"scrpts/" + unit, kPerSizeCell | kLockedPink, Result(&FacilityResult::volumePerSize)},
      {"ta dif", kVolumeCell | kLockedLightPink, Result(&FacilityResult::tradeAreaDifference)},
      FacColumn(" " + unit, kWholeAmount | kLockedPink, Size(size), Stale::Pulls).Under(RuleOf<Facility>(size)),
      FacColumn(TermDrawLc, kGrouped, &Facility::Draw, Stale::Results).HeldTo(kOneTo99),
      {TermImageLc, kLockedPink, Image(), Stale::Pulls},
      FacColumn("i-rank", kWholeAmount | kLockedPink, ImageRank()).Under(RuleOf<Facility>(&Facility::ImageRank)),
      {"IPA", kSixDigitCell | Style{.background = 0xDEDEDE, .locked = true}, IpaRank()},
      FacColumn(TermCurveLc, {}, &Facility::Curve, Stale::Pulls).HeldTo(kOneTo99),
      {"radius", {}, &Facility::Radius, Stale::Pulls},
      {"mktshr", kPercentCell | kLockedPink, Result(&FacilityResult::marketShare)},
      {"%facScrpt", kPercentCell | kLockedPink, Result(&FacilityResult::scriptShare)},
      {"longitude", CoordinateCell(header), &Facility::Long, Stale::Distances},
      {"latitude", CoordinateCell(header), &Facility::Lat, Stale::Distances},
      {"sales area", kWholeAmount, Area(&Facility::SalesArea, size), bySalesArea ? Stale::Pulls : Stale::Nothing},
      {"Rx area", kWholeAmount, Area(&Facility::TotalArea, size), bySalesArea ? Stale::Nothing : Stale::Pulls},
      Field("cross street", &Facility::XStreet),
      Field("parking", &Facility::Parking, kWholeAmount),
      Field("checkouts", &Facility::Checkouts),
      Field("drive thru", &Facility::DriveThru),
      Field("operation", &Facility::Operation),
      Field("ext cond", &Facility::ExtCond),
      Field("int cond", &Facility::IntCond),
      Field("OTC", &Facility::OTC),
      Field("HBC", &Facility::HBC),
      Field("cosmetics", &Facility::Cosmetics),
      Field("gen merch", &Facility::GenMerch),
      Field("Rx", &Facility::RxRating),
      Field("seasonal", &Facility::Seasonal),
      Field("snack", &Facility::Snack),
      Field("grocery", &Facility::Grocery),
      Field("# pharmacists", &Facility::Pharmacists),
      Field("wkly scripts", &Facility::ScriptCnt),
      Field("avg script $", &Facility::AvgScript, kGrouped),
      {"tot script $", AmountCell(1'000'000'000) | kLockedPink, Access::Derived(WeeklyScriptValue)},
      {"% Rx dist", NumberStyle(1) | kLockedLightPink, Access::Derived(RxShare)},
      Field("hours", &Facility::Hours),
      Field("Rx hours", &Facility::RxHours),
      Field("adjacent retail", &Facility::AdjRetail),
      Field("comment", &Facility::Comment),
      Field("address", Extra(&FacilityExtra::Address)),
      Field("quadrant", Extra(&FacilityExtra::Quadrant)),
      Field("city", Extra(&FacilityExtra::City)),
      Field("state", Extra(&FacilityExtra::State)),
      Field("zipcode", Extra(&FacilityExtra::Zipcode)),
      Field("phone", Extra(&FacilityExtra::Phone)),
      Field("center name", Extra(&FacilityExtra::ShopCtr)),
      Field("supplier", Extra(&FacilityExtra::Supplier)),
      Field("chain", Extra(&FacilityExtra::Chain)),
      Field("facil type", Extra(&FacilityExtra::FacType)),
      Field("loc type", Extra(&FacilityExtra::LocType)),
      Field("facil age", Extra(&FacilityExtra::FacAge)),
      Field("remodel yr", Extra(&FacilityExtra::RemodYr)),
      Field("QZC_ID", Extra(&FacilityExtra::QzcId), {.background = 0xE6E6E6, .locked = true}),
      Field("1-Std 2-Mkt 3-Spcl", &Facility::VolumeMode),
      FacColumn("closed", {.kind = CellKind::Whole}, &Facility::Closed, Stale::Pulls).Hidden().RestylingRow(),
      FacColumn("Sort", {}).Hidden(),
      FacColumn("IPA DIff", {}).Hidden(),
      FacColumn("hi-lite", {}).Hidden(),
  };
}

}  // namespace

ColumnTable<FacilityRow> FacilityColumns(const Model& model) {
  ColumnTable<FacilityRow> columns = FixedColumns(model);
  const SegmentScheme scheme(model.ModelHdr.LifestyleMode);
  // The number of segments depends on the lifestyle mode, so their columns go after the fixed
  // ones, where they cannot shift the numbers in FacCol.
  for (const int segment : scheme.Segments()) {
    columns.Append({scheme.LifestyleCode(segment), kWholeShownAsNumber, Weight(segment), Stale::Pulls});
  }
  return columns;
}

}  // namespace tarvo
