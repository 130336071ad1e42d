#include "desktop/grids/sector_columns.h"

#include "engine/analysis/record_figures.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using Access = CellAccess<Sector>;
using SecColumn = GridColumn<Sector>;

constexpr Style kPopulationCell = AmountCell(32'767);
constexpr Style kDemandCell = AmountCell(327'670'000);
constexpr Style kShareCell = DecimalCell(1, 0, 100);

constexpr auto Census(auto field) { return Inside(&Sector::Demographics, field); }

QString PopHeading(MonthYear date, int yearsLater, const QString& words) {
  return ShortText(date.month) + '/' + YearText2(date.year + yearsLater) + ' ' + words;
}

// A Balance model is calculated for the field date, so its current population is the base population.
Access BasePop(Mode mode) {
  return Access::Writing(&Sector::BasePop, [mode](Sector& sector, const Value& value) {
    sector.BasePop = ClampToInt16(value.Number());
    if (mode == Mode::Balance) sector.CurPop = sector.BasePop;
  });
}

Access Segment() {
  return Access::Writing(&Sector::Lifestyle,
                         [](Sector& sector, const Value& value) { sector.Lifestyle = SegmentCodeOf(value.Text()); });
}

ColumnTable<Sector> FixedColumns(const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  const MonthYear fieldDate = model.FieldDate();
  const Stale projection = model.InTactics() ? Stale::Populations : Stale::Nothing;
  return {
      {"key", kKeyCell, {&Sector::Key, kHundredths}, Stale::Distances},
      {"tract", DecimalCell(2, 0, 999'999.99), &Sector::Tract},
      {"census", kPopulationCell, Census(&SectorDemographics::CensusPop)},
      {PopHeading(fieldDate, 0, "Pop"), kPopulationCell, BasePop(model.ModelMode),
       model.InTactics() ? Stale::Populations : Stale::Results},
      {PopHeading(model.MarketDate(), 0, "Cur Pop"), kPopulationCell | kLockedPink,
       Access::Derived(Access(&Sector::CurPop).get)},
      {PopHeading(fieldDate, header.Pop2Years, "Pop"), kPopulationCell, &Sector::Pop2, projection},
      {PopHeading(fieldDate, header.Pop3Years, "Pop"), kPopulationCell, &Sector::Pop3, projection},
      {TermPCS, DecimalCell(2, 0, 9'999.99), &Sector::PCE, Stale::Results},
      {"demand", kDemandCell | kLockedPink, Access::Derived(GrossDemand)},
      {"float %", kPercentCell, &Sector::FloatPct, Stale::Results},
      {"fix flt", {.kind = CellKind::Check, .range = Range{0, 1}}, &Sector::FixFloat},
      {"float amt", kDemandCell | kLockedPink, Access::Derived(FloatingDemand)},
      {"avail dmd", kDemandCell | kLockedPink, Access::Derived(AvailableDemand)},
      {"radius", kRadiusCell, &Sector::Radius, Stale::Pulls},
      {"AvgHHSize", DecimalCell(2, 0, 10), {Census(&SectorDemographics::AvgHHSize), kHundredths}},
      {"MedHHInc", AmountCell(1'000'000), Census(&SectorDemographics::MedHHInc)},
      {"% White", kShareCell, {Census(&SectorDemographics::PctWhite), kTenths}},
      {"% Black", kShareCell, {Census(&SectorDemographics::PctBlack), kTenths}},
      {"% Asian", kShareCell, {Census(&SectorDemographics::PctAsian), kTenths}},
      {"% Other", kShareCell, {&Sector::PctOther, kTenths}},
      {"% Hispanic", kShareCell, {Census(&SectorDemographics::PctHispanic), kTenths}},
      {"% under 18", kShareCell, {Census(&SectorDemographics::PctUnder18), kTenths}},
      {"% over 65", kShareCell, {Census(&SectorDemographics::PctOver65), kTenths}},
      {"% College", kShareCell, {&Sector::PctCollege, kTenths}},
      {"% Military", kShareCell, {&Sector::PctMilitary, kTenths}},
      {"pop limit", kPopulationCell, &Sector::PopLimit, projection},
      {header.InMiles() ? "sq. mi." : "sq. km.", kPercentCell, &Sector::Area},
      SecColumn("", kPercentCell).Hidden(),
      SecColumn("", kPercentCell).Hidden(),
      {"comment", TextCellOf<Sector>(&Sector::Comment), &Sector::Comment},
      {"longitude", LongitudeCell(header), &Sector::Lon, Stale::Distances},
      {"latitude", LatitudeCell(header), &Sector::Lat, Stale::Distances},
      SecColumn("", {}).Hidden(),
      {"Lifestyle Segment", CodeCellOf<Sector>(&Sector::Lifestyle) | kCentre, Segment(), Stale::Pulls},
  };
}

}  // namespace

QString SegmentCodeOf(const QString& typed) {
  const QString code = typed.trimmed().toUpper();
  return code.size() == 1 && code[0].isDigit() ? '0' + code : code;
}

ColumnTable<Sector> SectorColumns(const Model& model) {
  ColumnTable<Sector> columns = FixedColumns(model);
  for (const int extra : OneTo(kExtraColumns)) {
    columns.Append(SecColumn(model.ExtraColumnNames[extra].trimmed(), NumberStyle(2), Slot(&Sector::ExtraValues, extra))
                       .Hidden(extra > model.ModelHdr.NumExtraCols));
  }
  return columns;
}

}  // namespace tarvo
