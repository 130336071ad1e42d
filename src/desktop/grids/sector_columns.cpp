/*
 * Builds the column table of the sector grid. FixedColumns lists the standing columns in grid
 * order and SectorColumns appends the extra ones. An entry joins a heading and a cell style to an
 * access that reads or writes part of a Sector, and can name what goes stale when the cell
 * changes. Headings, some stale marks and the hiding of extra columns come from the model's header
 * and mode, so the table fits the model as it stood when the table was built.
 */
#include "desktop/grids/sector_columns.h"

#include "engine/analysis/record_figures.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using Access = CellAccess<Sector>;
using SecColumn = GridColumn<Sector>;

constexpr Style kDemandCell = AmountCell(327'670'000);

// Reaches through a sector's Demographics to one field inside it, so census figures can be listed
// like the sector's own fields.
constexpr auto Census(auto field) { return Inside(&Sector::Demographics, field); }

// The years are added before YearText2 shortens the year, and the month stays that of the date.
// With 0, the heading shows the date itself.
QString PopHeading(MonthYear date, int yearsLater, const QString& words) {
  return ShortText(date.month) + '/' + YearText2(date.year + yearsLater) + ' ' + words;
}

// A Balance model is calculated for the field date, so its current population is the base population.
Access BasePop(Mode mode) {
  return Access::Writing(&Sector::BasePop, [mode](Sector& sector, const Value& value) {
    Written written = WriteCell(sector, &Sector::BasePop, value);
    // Copied from the field after the write, not from the typed value, so CurPop matches BasePop
    // as it then stands.
    if (mode == Mode::Balance) sector.CurPop = sector.BasePop;
    return written;
  });
}

Access Segment() {
  // The typed text is turned into a segment code before the write, so the record never gets the
  // raw text.
  return Access::Writing(&Sector::Lifestyle, [](Sector& sector, const Value& value) {
    return WriteCell(sector, &Sector::Lifestyle, SegmentCodeOf(value.Text()));
  });
}

ColumnTable<Sector> FixedColumns(const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  const MonthYear fieldDate = model.FieldDate();
  // Shared by Pop2, Pop3 and the pop limit: an edit of these makes populations stale in Tactics
  // and nothing elsewhere.
  const Stale projection = model.InTactics() ? Stale::Populations : Stale::Nothing;
  // An entry's place, counted from 1, is its column number, and SecCol relies on it: key is 1,
  // radius 14, pop limit 26. The hidden entries hold places 28, 29 and 33, which keeps longitude
  // at 31 and the segment at 34. An entry put in or taken out shifts all that follow, so SecCol
  // has to change with it.
  return {
      {"key", {}, {&Sector::Key, kHundredths}, Stale::Distances},
      {"tract", {}, &Sector::Tract},
      {"census", kWholeAmount, Census(&SectorDemographics::CensusPop)},
      {PopHeading(fieldDate, 0, "Pop"), kWholeAmount, BasePop(model.ModelMode),
       model.InTactics() ? Stale::Populations : Stale::Results},
      {PopHeading(model.MarketDate(), 0, "Cur Pop"), AmountCell(32'767) | kLockedPink,
       Access::Derived(Access(&Sector::CurPop).get)},
      {PopHeading(fieldDate, header.Pop2Years, "Pop"), kWholeAmount, &Sector::Pop2, projection},
      {PopHeading(fieldDate, header.Pop3Years, "Pop"), kWholeAmount, &Sector::Pop3, projection},
      {TermPCS, {}, &Sector::PCE, Stale::Results},
      {"demand", kDemandCell | kLockedPink, Access::Derived(GrossDemand)},
      {"float %", {}, &Sector::FloatPct, Stale::Results},
      {"fix flt", {}, &Sector::FixFloat},
      {"float amt", kDemandCell | kLockedPink, Access::Derived(FloatingDemand)},
      {"avail dmd", kDemandCell | kLockedPink, Access::Derived(AvailableDemand)},
      {"radius", {}, &Sector::Radius, Stale::Pulls},
      {"AvgHHSize", {}, {Census(&SectorDemographics::AvgHHSize), kHundredths}},
      {"MedHHInc", kWholeAmount, Census(&SectorDemographics::MedHHInc)},
      {"% White", {}, {Census(&SectorDemographics::PctWhite), kTenths}},
      {"% Black", {}, {Census(&SectorDemographics::PctBlack), kTenths}},
      {"% Asian", {}, {Census(&SectorDemographics::PctAsian), kTenths}},
      {"% Other", {}, {&Sector::PctOther, kTenths}},
      {"% Hispanic", {}, {Census(&SectorDemographics::PctHispanic), kTenths}},
      {"% under 18", {}, {Census(&SectorDemographics::PctUnder18), kTenths}},
      {"% over 65", {}, {Census(&SectorDemographics::PctOver65), kTenths}},
      {"% College", {}, {&Sector::PctCollege, kTenths}},
      {"% Military", {}, {&Sector::PctMilitary, kTenths}},
      {"pop limit", kWholeAmount, &Sector::PopLimit, projection},
      {header.InMiles() ? "sq. mi." : "sq. km.", {}, &Sector::Area},
      SecColumn("", kPercentCell).Hidden(),
      SecColumn("", kPercentCell).Hidden(),
      {"comment", {}, &Sector::Comment},
      {"longitude", CoordinateCell(header), &Sector::Lon, Stale::Distances},
      {"latitude", CoordinateCell(header), &Sector::Lat, Stale::Distances},
      SecColumn("", {}).Hidden(),
      SecColumn("Lifestyle Segment", kCentre, Segment(), Stale::Pulls).Under(SegmentRule(SegmentScheme(header))),
  };
}

}  // namespace

ColumnTable<Sector> SectorColumns(const Model& model) {
  ColumnTable<Sector> columns = FixedColumns(model);
  // Surplus extra columns are hidden, not left out, so the number of columns does not depend on
  // the header. With NumExtraCols at 2, extras 1 and 2 show and those from 3 on are hidden.
  for (const int extra : OneTo(kExtraColumns)) {
    columns.Append(SecColumn(model.ExtraColumnNames[extra].trimmed(), kGrouped, Slot(&Sector::ExtraValues, extra))
                       .Hidden(extra > model.ModelHdr.NumExtraCols));
  }
  return columns;
}

}  // namespace tarvo
