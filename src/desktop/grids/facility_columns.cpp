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
constexpr Style kRatingCell = WholeCell(0, 5);
constexpr Range kOneTo99{1, 99};

// A fitted image has more decimals than its cell shows, and retyping what is shown must not lose them.
constexpr double kImageTolerance = 0.009;

constexpr auto Extra(auto field) { return Inside(&Facility::Extra, field); }

Access Result(std::optional<float> FacilityResult::*figure) {
  return Access::Derived([figure](const FacilityRow& row) {
    const auto& value = row.result.*figure;
    return value ? Value(*value) : Value();
  });
}

// A text column of the facility's record or of its extra record, as wide as the files keep it.
FacColumn FreeText(const QString& heading, auto path) { return {heading, TextCellOf<StoredFacility>(path), path}; }
FacColumn Code(const QString& heading, auto path, const Style& look = {}) {
  return {heading, CodeCellOf<StoredFacility>(path) | look, path};
}

Access Image() {
  return Access::Writing(&Facility::Image, [](FacilityRow& row, const Value& value) {
    if (std::abs(value.Number() - row.Image) > kImageTolerance) row.Image = static_cast<float>(value.Number());
  });
}

// A store takes its size from its areas only once they agree, as it is stored only then.
std::int32_t ShownSize(const FacilityRow& row, std::int32_t Facility::*size) {
  return row.heldSize && SalesAreaTooLarge(row) ? *row.heldSize : row.*size;
}

Access Area(std::int32_t Facility::*area, std::int32_t Facility::*size) {
  return Access::Writing(area, [=](FacilityRow& row, const Value& value) {
    const std::int32_t before = ShownSize(row, size);
    Access(area).set(row, value);
    row.heldSize = SalesAreaTooLarge(row) ? std::optional(before) : std::nullopt;
  });
}

// Locked to typing; arithmetic on a group changes the area that the size is.
Access Size(std::int32_t Facility::*size) {
  return {[size](const FacilityRow& row) { return Value(ShownSize(row, size)); }, Area(size, size).set};
}

// Neither rank means anything until the alignment has been run.
Access ImageRank() {
  return {[](const FacilityRow& row) { return Value(ParseNumber(row.IpaRank) ? row.ImageRank : 0); },
          Access(&Facility::ImageRank).set};
}

Access IpaRank() {
  return {[](const FacilityRow& row) { return Value(RoundEven(ParseNumber(row.IpaRank).value_or(0))); },
          [](FacilityRow& row, const Value& value) { row.IpaRank = ShortText(ClampToInt32(value.Number())); }};
}

Access Weight(int segment) {
  return Access::Writing(Slot(&Facility::LifestyleWeights, segment), [segment](FacilityRow& row, const Value& value) {
    const std::int16_t weight = ClampToInt16(value.Number());
    row.LifestyleWeights[segment] = weight == 0 ? kNeutralWeight : weight;
  });
}

ColumnTable<FacilityRow> FixedColumns(const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  const QString unit = header.InSquareFeet() ? "sqft" : "sqmt";
  const bool bySalesArea = header.SizeKey == SizeBasis::SalesArea;
  const auto size = bySalesArea ? &Facility::SalesArea : &Facility::TotalArea;
  const auto perSize = [size](const FacilityRow& row) { return Value(Ratio(row.ObsVol, ShownSize(row, size))); };
  return {
      {"key", kKeyCell, {&Facility::Key, kHundredths}, Stale::Distances},
      FreeText("name", &Facility::Name),
      FacColumn("yrly scrpt", kVolumeCell, &Facility::ObsVol).RestylingRow(),
      {"scrpts/" + unit, kPerSizeCell | kLockedPink, Access::Derived(perSize)},
      {"calc scrpt", kVolumeCell | kLockedLightPink, Result(&FacilityResult::volume)},
      {"scrpts/" + unit, kPerSizeCell | kLockedPink, Result(&FacilityResult::volumePerSize)},
      {"ta dif", kVolumeCell | kLockedLightPink, Result(&FacilityResult::tradeAreaDifference)},
      {" " + unit, kSixDigitCell | kLockedPink, Size(size), Stale::Pulls},
      FacColumn(TermDrawLc, kSixDigitCell, &Facility::Draw, Stale::Results).HeldTo(kOneTo99),
      {TermImageLc, DecimalCell(2, 0, 1000) | kLockedPink, Image(), Stale::Pulls},
      {"i-rank", kSixDigitCell | kLockedPink, ImageRank()},
      {"IPA", kSixDigitCell | Style{.background = 0xDEDEDE, .locked = true}, IpaRank()},
      {TermCurveLc, DecimalCell(2, kOneTo99.min, kOneTo99.max), &Facility::Curve, Stale::Pulls},
      {"radius", kRadiusCell, &Facility::Radius, Stale::Pulls},
      {"mktshr", kPercentCell | kLockedPink, Result(&FacilityResult::marketShare)},
      {"%facScrpt", kPercentCell | kLockedPink, Result(&FacilityResult::scriptShare)},
      {"longitude", LongitudeCell(header), &Facility::Long, Stale::Distances},
      {"latitude", LatitudeCell(header), &Facility::Lat, Stale::Distances},
      {"sales area", kSixDigitCell, Area(&Facility::SalesArea, size), bySalesArea ? Stale::Pulls : Stale::Nothing},
      {"Rx area", kSixDigitCell, Area(&Facility::TotalArea, size), bySalesArea ? Stale::Nothing : Stale::Pulls},
      FreeText("cross street", &Facility::XStreet),
      {"parking", AmountCell(10'000), &Facility::Parking},
      {"checkouts", WholeCell(0, 100), &Facility::Checkouts},
      {"drive thru", WholeCell(0, 100), &Facility::DriveThru},
      {"operation", kRatingCell, &Facility::Operation},
      {"ext cond", kRatingCell, &Facility::ExtCond},
      {"int cond", kRatingCell, &Facility::IntCond},
      {"OTC", kRatingCell, &Facility::OTC},
      {"HBC", kRatingCell, &Facility::HBC},
      {"cosmetics", kRatingCell, &Facility::Cosmetics},
      {"gen merch", kRatingCell, &Facility::GenMerch},
      {"Rx", kRatingCell, &Facility::RxRating},
      {"seasonal", kRatingCell, &Facility::Seasonal},
      {"snack", kRatingCell, &Facility::Snack},
      {"grocery", kRatingCell, &Facility::Grocery},
      {"# pharmacists", WholeCell(0, 99), &Facility::Pharmacists},
      {"wkly scripts", WholeCell(0, 32'767), &Facility::ScriptCnt},
      {"avg script $", AmountCell(10'000, 2), &Facility::AvgScript},
      {"tot script $", AmountCell(1'000'000'000) | kLockedPink, Access::Derived(WeeklyScriptValue)},
      {"% Rx dist", NumberStyle(1) | kLockedLightPink, Access::Derived(RxShare)},
      FreeText("hours", &Facility::Hours),
      FreeText("Rx hours", &Facility::RxHours),
      FreeText("adjacent retail", &Facility::AdjRetail),
      FreeText("comment", &Facility::Comment),
      FreeText("address", Extra(&FacilityExtra::Address)),
      Code("quadrant", Extra(&FacilityExtra::Quadrant)),
      FreeText("city", Extra(&FacilityExtra::City)),
      Code("state", Extra(&FacilityExtra::State)),
      Code("zipcode", Extra(&FacilityExtra::Zipcode)),
      Code("phone", Extra(&FacilityExtra::Phone)),
      FreeText("center name", Extra(&FacilityExtra::ShopCtr)),
      FreeText("supplier", Extra(&FacilityExtra::Supplier)),
      Code("chain", Extra(&FacilityExtra::Chain)),
      Code("facil type", Extra(&FacilityExtra::FacType)),
      Code("loc type", Extra(&FacilityExtra::LocType)),
      {"facil age", WholeCell(0, 100), Extra(&FacilityExtra::FacAge)},
      {"remodel yr", WholeCell(0, 2100), Extra(&FacilityExtra::RemodYr)},
      Code("QZC_ID", Extra(&FacilityExtra::QzcId), {.background = 0xE6E6E6, .locked = true}),
      {"1-Std 2-Mkt 3-Spcl", WholeCell(1, 3), &Facility::VolumeMode},
      FacColumn("closed", WholeCell(0, 1), &Facility::Closed, Stale::Pulls).Hidden().RestylingRow(),
      FacColumn("Sort", {}).Hidden(),
      FacColumn("IPA DIff", {}).Hidden(),
      FacColumn("hi-lite", {}).Hidden(),
  };
}

}  // namespace

bool SalesAreaTooLarge(const Facility& facility) {
  return facility.TotalArea > 0 && facility.SalesArea > facility.TotalArea;
}

ColumnTable<FacilityRow> FacilityColumns(const Model& model) {
  ColumnTable<FacilityRow> columns = FixedColumns(model);
  const SegmentScheme scheme(model.ModelHdr.LifestyleMode);
  for (const int segment : scheme.Segments()) {
    columns.Append(
        {scheme.LifestyleCode(segment), DecimalCell(0, kLowestWeight, kHighestWeight), Weight(segment), Stale::Pulls});
  }
  return columns;
}

}  // namespace tarvo
