// These sheets run to millions of cells, so their formats are set by column and their values row by row.
#include "engine/reports/market/sector_matrices.h"

#include <cmath>
#include <unordered_map>

#include "engine/analysis/selections.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

// Headings fill rows 1 to 6, so the sector at position 1 lands in row 7. SectorRow and the SetRows
// call in MatrixSheet both build on this number and must change with it.
constexpr int kHeadingRows = 6;
constexpr int kHeadingNameWidth = 8;
// A share below this would round to 0.00 at the two decimals of kShare, so writeFigures puts a
// plain 0 in its place.
constexpr float kLeastShownShare = 0.005f;
constexpr Style kShare{.kind = CellKind::Number, .decimals = 2, .align = Align::Right};
constexpr auto kShareHeading = "--M.S.--";

// After the sector keys come pairs of columns, the last of them for the totals. The shares are in the second of each.
constexpr int FirstOfPair(int pair) { return 2 * pair; }
// Pair 1 takes columns 2 and 3, pair 3 takes 6 and 7. For the last pair this is also the number of
// columns in the sheet.
constexpr int ShareColumn(int pair) { return 2 * pair + 1; }
constexpr int SectorRow(int position) { return kHeadingRows + position; }
// MatrixSheet ends with the total row and one empty row, so the totals lie last but one. This
// holds only while nothing is appended to the finished frame.
int TotalRow(const Sheet& sheet) { return sheet.Rows() - 1; }

// What differs between the share and the sales sheets. The pairs include the one for the totals,
// so it is one more than the facilities or chains shown.
struct MatrixLayout {
  QString title;
  int pairs = 0;
  double firstWidth = 0, shareWidth = 0;
  int frozenRows = kHeadingRows;
};

// Builds the frame that every matrix here is filled into: column formats, the fixed headings, a
// row for each sector, an empty row, the total row and an empty row. The callers then only set
// values, finding their cells through SectorRow, ShareColumn and TotalRow.
Sheet MatrixSheet(const Model& model, const Members& sectors, const MatrixLayout& layout) {
  Sheet sheet = ReportSheet(
      {.widths = {7}, .columns = ShareColumn(layout.pairs), .frozenRows = layout.frozenRows, .frozenColumns = 1});
  for (const int pair : OneTo(layout.pairs)) {
    sheet.ColumnAt(FirstOfPair(pair)).width = layout.firstWidth;
    // Both columns of a pair belong to one heading and should not be parted.
    sheet.ColumnAt(FirstOfPair(pair)).keptWithNext = true;
    sheet.ColumnAt(ShareColumn(pair)).width = layout.shareWidth;
    sheet.ApplyToColumn(FirstOfPair(pair), kRight);
    sheet.ApplyToColumn(ShareColumn(pair), kShare);
  }
  sheet.Put(1, 4, {layout.title, kLeftTitle});
  sheet.Set(3, 1, DateText(model.MarketDate()));
  sheet.Put(4, 1, {"Facility", kHeading});
  sheet.Set(5, 1, "Sector");

  // Append adds below the last row. With the count fixed at six, the first sector goes to row 7
  // even when fewer rows than that are frozen.
  sheet.SetRows(kHeadingRows);
  for (const int sec : sectors) sheet.Append({KeyEntry(model.Sectors[sec].Key)});
  sheet.Append();
  sheet.Append({Entry("Total", kRight)});
  sheet.Append();
  return sheet;
}

// Only the second column of each pair is filled; the first, 2 wide, serves as a gap. The totals
// take the pair after the last column of the table.
Sheet ShareMatrixSheet(const Model& model, const SharesBySector& table, const QString& title) {
  const int totals = table.columns.size() + 1;
  Sheet sheet = MatrixSheet(model, AllSectors(model), {title, totals, 2, 9});
  for (const int pair : table.columns.Indexes()) {
    const SharesBySector::Column& column = table.columns[pair];
    const int col = ShareColumn(pair);
    if (column.key) sheet.Set(3, col, KeyText(*column.key));
    sheet.Set(4, col, column.name.left(kHeadingNameWidth));
    sheet.Set(5, col, kShareHeading);
    sheet.Set(TotalRow(sheet), col, column.marketShare);
  }
  sheet.Set(3, ShareColumn(totals), "Sector");
  sheet.Set(4, ShareColumn(totals), "Totals");
  sheet.Set(TotalRow(sheet), ShareColumn(totals), table.marketTotal);

  // The sector's index doubles as its position, so AllSectors must list the sectors in index
  // order, or the shares would stand beside the wrong keys.
  for (const int sec : model.Sectors.Indexes()) {
    for (const int pair : table.columns.Indexes())
      sheet.Set(SectorRow(sec), ShareColumn(pair), table.columns[pair].shares[sec]);
    sheet.Set(SectorRow(sec), ShareColumn(totals), table.sectorTotals[sec]);
  }
  return sheet;
}

// Sales are written as texts. Most are small and recur, so equal ones share their text.
class SalesTexts {
 public:
  // Sales are rounded to a whole number first, so 1233.6 and 1234.4 share the text for 1234. The
  // reference stays good while more texts are added, since an unordered_map doesn't move its
  // elements.
  const QString& Of(float sales) {
    const auto [known, added] = texts_.try_emplace(std::llround(sales));
    if (added) known->second = Masked(known->first, u"#,##0");
    return known->second;
  }

 private:
  std::unordered_map<long long, QString> texts_;
};

// Numbers the pairs in the order of the facilities, the same order in which RptSalesBySector
// writes their figures. The totals get the next pair.
void WriteSalesHeadings(Sheet& sheet, const Model& model, const Members& facilities) {
  const QString indent(9, u' ');
  int pair = 0;
  for (const int fac : facilities) {
    sheet.Set(3, FirstOfPair(++pair), KeyText(model.Facilities[fac].Key));
    sheet.Put(4, FirstOfPair(pair), {Padded(model.Facilities[fac].Name, kNameWidth) + indent, kLeft});
  }
  sheet.Set(3, FirstOfPair(++pair), indent + "Sector");
  sheet.Set(4, FirstOfPair(pair), indent + "Totals");
  // By now pair has reached the totals, so this loop covers them as well.
  for (const int headed : OneTo(pair)) {
    sheet.Set(5, FirstOfPair(headed), "--Sales--");
    sheet.Set(5, ShareColumn(headed), kShareHeading);
    MakeRoomForTexts(sheet, {4, FirstOfPair(headed), 4, ShareColumn(headed)});
  }
}

}  // namespace

// Differs from the chain sheet only in row 4, where the cut names are written over with names
// padded to eight characters.
Sheet RptFacilitySharesBySector(const Model& model, const SharesBySector& table) {
  Sheet sheet = ShareMatrixSheet(model, table, "FACILITY MARKET SHARE BY SECTOR");
  for (const int pair : table.columns.Indexes())
    sheet.Set(4, ShareColumn(pair), Padded(table.columns[pair].name, kHeadingNameWidth));
  return sheet;
}

Sheet RptChainSharesBySector(const Model& model, const SharesBySector& table) {
  return ShareMatrixSheet(model, table, "CHAIN MARKET SHARE BY SECTOR");
}

// Rows follow the position in the selection, not the sector's index: if sector 12 is selected
// third, it goes to row 9 and its totals are read at 3.
Sheet RptSalesBySector(const Model& model, const NbhdSelection& selection, const SalesBySector& table) {
  const int totals = table.facilityTotals.size() + 1;
  Sheet sheet = MatrixSheet(model, selection.sectors,
                            {"FACILITY SALES AND MARKET SHARE BY SECTOR", totals, 9, 5, kHeadingRows - 1});
  WriteSalesHeadings(sheet, model, selection.facilities);

  SalesTexts texts;
  const auto write = [&sheet](int row, int pair, const Value& sales, const Value& share) {
    sheet.Set(row, FirstOfPair(pair), sales);
    sheet.Set(row, ShareColumn(pair), share);
  };
  const auto writeFigures = [&](int row, int pair, SalesAndShare figures) {
    write(row, pair, texts.Of(figures.sales), figures.share < kLeastShownShare ? 0 : figures.share);
  };
  const Value closed = "----";
  // Position is raised before use, so it starts at 1 for both the row and sectorTotals.
  for (int position = 0; const int sec : selection.sectors) {
    const int row = SectorRow(++position);
    // Figures are worked out for one sector at a time, so the whole matrix is never held twice.
    // The cells are read by pair and must follow the order of selection.facilities.
    const Table<SalesAndShare> cells = SalesInSector(model, selection, sec);
    for (int pair = 1; const int fac : selection.facilities) {
      // A closed facility keeps its columns and shows dashes in both. The pair still advances
      // below, or later facilities would slip under the wrong heading.
      if (model.FacClosed(fac)) {
        write(row, pair, closed, closed);
      } else {
        writeFigures(row, pair, cells[pair]);
      }
      ++pair;
    }
    writeFigures(row, totals, table.sectorTotals[position]);
  }
  for (int pair = 0; const SalesAndShare& total : table.facilityTotals)
    write(TotalRow(sheet), ++pair, texts.Of(total.sales), total.share);
  return sheet;
}

}  // namespace tarvo
