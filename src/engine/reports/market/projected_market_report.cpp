/*
 * Shows one projected market in two shapes: a list with a row for each facility, and a matrix with
 * a two-row block for each. The projection supplies the computed figures and a facility index,
 * through which names, addresses and observed volumes are read from the model. Both shapes share
 * the forecast cells, the shading of closed facilities and the footnotes. The list puts forecast
 * before current and the matrix puts current before forecast, so figures cannot be moved between
 * them by position.
 */
#include "engine/reports/market/projected_market_report.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

// Frozen in both reports, so a heading row added to one of them affects the other as well.
constexpr int kHeadingRows = 7;
constexpr double kSpacerHeight = 0.5;

// The two cells that hold a facility's forecast.
struct ForecastCells {
  Entry volume, perArea;
};

// Closure is tested first, so a closed facility shows its markers even if a forecast is present.
// An open one whose forecast is not to be shown gets two empty cells.
ForecastCells ForecastOf(const Facility& facility, const ProjectedMarket::Line& line) {
  if (facility.Closed) return {{"-closed-", {.align = Align::Right, .foreground = 0xFF0000}}, {"-------", kRight}};
  if (line.forecastShown) return {Whole(line.forecast), Fixed(line.forecastPerArea, 2)};
  return {};
}

void ShadeIfClosed(Sheet& sheet, int row, const Facility& facility) {
  // The band runs over the sheet's full width, so it fits the list and the matrix alike.
  if (facility.Closed) sheet.Apply({row, 1, row, sheet.Columns()}, {.background = 0xC8C8C8});
}

// The star points to the note on hidden forecasts. AppendFootnotes tests the same flag, so star
// and note appear together.
QString TotalsLabel(const ProjectedMarket& market) { return market.starred ? "Totals *" : "Totals"; }

// Averages only the facilities counted in aboveLowDraw, while the totals row takes its volume from
// `open`. With none counted the cell stays empty.
Entry AverageForecast(const ProjectedMarket& market) {
  return OnlyIf(market.aboveLowDraw.count > 0, Whole(market.aboveLowDraw.AverageVolume()));
}

void AppendFootnotes(Sheet& sheet, int col, const ProjectedMarket& market) {
  // The low-draw note goes into the second of these rows, which leaves one empty row above it. The
  // note on hidden forecasts always gets a new row of its own.
  AppendEmpty(sheet, 2);
  if (market.lowDraw > 0) sheet.Set(sheet.Rows(), col, LowDrawNote(market.lowDraw));
  if (market.starred) sheet.Set(sheet.Append(), col, HiddenForecastsNote());
}

void WriteListHeadings(Sheet& sheet, const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  // Month and year are in neighbouring cells. The dashes lie on their outer sides, so that the
  // pair reads as one heading across the volume and per-area columns.
  const auto month = [](MonthYear date) { return "------" + MonthAbbr(date.month); };
  const auto year = [](MonthYear date) { return Entry(ShortText(date.year) + "------", kLeft); };
  sheet.Put(1, 6, {"PROJECTED MARKETPLACE", kTitle});
  sheet.Row(4, kLeft, {Entry("Facility", kCentre), "", "", "            Forecast", "", "              Current"});
  sheet.Put(4, 10, {"Fcst", kHeading});
  sheet.Row(5, kHeading,
            {Entry("Map", kCentre), "", "", month(model.MarketDate()), year(model.MarketDate()),
             month(model.FieldDate()), year(model.FieldDate()), "T.A. ", "%  ", SizeWord(header)});
  sheet.Row(6, kHeading,
            {Entry("Key", kCentre), "", Entry("Name", kLeft), "Volume", PerAreaText(header), "Volume",
             PerAreaText(header), "Diff.", "Chg", "Area", TermDraw, TermImage, TermCurve, "Radius"});
}

void AppendListLine(Sheet& sheet, const Facility& facility, const ProjectedMarket::Line& line, bool withAddress) {
  const ForecastCells forecast = ForecastOf(facility, line);
  // A closed facility shows no percent change and no size. An open one needs a current volume
  // above 0 for the percentage, as there is otherwise no base to measure the change from.
  const bool open = !facility.Closed;
  const int row =
      sheet.Append({KeyEntry(facility.Key), "", facility.Name, forecast.volume, forecast.perArea,
                    Whole(facility.ObsVol), Fixed(line.currentPerArea, 2), Whole(line.difference),
                    OnlyIf(open && facility.ObsVol > 0, Fixed(line.percentChange, 1)), OnlyIf(open, Whole(line.size)),
                    Fixed(facility.Draw, 2), Whole(facility.Image), Whole(facility.Curve), Fixed(line.radius, 2)});
  ShadeIfClosed(sheet, row, facility);
  // The inner Append adds the address row and returns its number, which becomes the end of the
  // range to keep together.
  if (withAddress) sheet.KeepTogether(row, sheet.Append({"", "", facility.XStreet}));
}

void WriteMatrixHeadings(Sheet& sheet, const Model& model) {
  const QString perArea = "Volume" + PerAreaText(model.ModelHdr);
  sheet.Put(1, 3, {"PROJECTED MARKETPLACE MATRIX", kLeftTitle});
  sheet.SetRowHeight(2, kSpacerHeight);
  sheet.Row(3, kCentre, {"", "", "", "Current", "Forecast"});
  sheet.Row(4, kCentre, {"", "", "", DateText(model.FieldDate()), DateText(model.MarketDate())});
  sheet.Row(5, kCentre, {"Facility", "", Entry("Name", kLeft), "Volume", "Volume"});
  sheet.Row(6, kCentre, {"Map Key", "", Entry("Address", kLeft), perArea, perArea});
  // A thin row closes the frozen headings, like the one that AppendMatrixBlock puts after each
  // facility.
  sheet.SetRowHeight(7, kSpacerHeight);
}

// Each facility takes three rows: volumes beside the name, per-area figures beside the address,
// and a thin spacer. Only the first row is shaded for a closed facility, and the spacer is not
// part of the range kept together.
void AppendMatrixBlock(Sheet& sheet, const Facility& facility, const ProjectedMarket::Line& line) {
  const ForecastCells forecast = ForecastOf(facility, line);
  const int row = sheet.Append({KeyEntry(facility.Key), "", facility.Name, Whole(facility.ObsVol), forecast.volume});
  ShadeIfClosed(sheet, row, facility);
  sheet.KeepTogether(row, sheet.Append({"", "", facility.XStreet, Fixed(line.currentPerArea, 2), forecast.perArea}));
  sheet.SetRowHeight(sheet.Append(), kSpacerHeight);
}

}  // namespace

Sheet RptProjMarket(const Model& model, const ProjectedMarket& market, bool includeAddresses) {
  Sheet sheet = ReportSheet({.widths = {5, 1, 14, 7, 5, 8, 5, 7, 5, 6, 5, 5, 5, 5}, .frozenRows = kHeadingRows});
  WriteListHeadings(sheet, model);
  for (const ProjectedMarket::Line& line : market.lines)
    AppendListLine(sheet, model.Facilities[line.fac], line, includeAddresses);

  sheet.Append();
  // The forecast total comes from `open` and stands in column 4, with the current total in column
  // 6.
  sheet.Append({"", TotalsLabel(market), "", Whole(market.open.volume), "", Whole(market.current.volume), "",
                Whole(market.difference)});
  // The averages rest on different groups: forecasts on aboveLowDraw, current figures on
  // `current`, and size on `open`. They need not equal the totals above divided by one common
  // count.
  sheet.Append({"", "Averages", "", AverageForecast(market), Fixed(market.aboveLowDraw.VolumePerArea(), 2),
                Whole(market.current.AverageVolume()), Fixed(market.current.VolumePerArea(), 2), "", "",
                Whole(market.open.AverageSize())});
  AppendFootnotes(sheet, 2, market);
  return sheet;
}

Sheet RptProjMarketMatrix(const Model& model, const ProjectedMarket& market) {
  Sheet sheet = ReportSheet({.widths = {8, 1, 20, 10, 10}, .frozenRows = kHeadingRows});
  WriteMatrixHeadings(sheet, model);
  for (const ProjectedMarket::Line& line : market.lines) AppendMatrixBlock(sheet, model.Facilities[line.fac], line);

  // Current comes first here, to match the matrix's headings.
  sheet.Append({"", TotalsLabel(market), "", Whole(market.current.volume), Whole(market.open.volume)});
  sheet.SetRowHeight(sheet.Append(), kSpacerHeight);
  sheet.Append({"", "Averages", "", Whole(market.current.AverageVolume()), AverageForecast(market)});
  // The per-area averages take a second row, just as they do in each facility's block.
  sheet.Append({"", "", "", Fixed(market.current.VolumePerArea(), 2), Fixed(market.aboveLowDraw.VolumePerArea(), 2)});
  AppendFootnotes(sheet, 1, market);
  return sheet;
}

}  // namespace tarvo
