/*
 * Lays the report out column by column. The adders called by ColumnsOf push ReportColumn entries,
 * which pair headings, width, tint and decimals with a function that makes a facility's cell and
 * with the column's closing figures. RptImagePerform then walks that list once, so a column's
 * place in the list is its place on the sheet. Facilities go down in the order of
 * alignment.byImage, whose index serves both as the image rank and as the row offset.
 */
#include "engine/reports/facility/alignment_report.h"

#include "engine/analysis/store_facts.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kHeadingRows = 5;
constexpr int kTitleColumn = 11;
// Divides a facility's score and the sum of the scores alike, so that the total still agrees with
// the rows above it.
constexpr float kScoreDivisor = 5;

constexpr Rgb kIndexTint = 0xDEDEDE;
constexpr Rgb kImageTint = 0xC8C8FA;
constexpr Rgb kNameTint = 0xFFD2D2;
constexpr Rgb kModelTint = 0xFFD2FF;
constexpr Rgb kObservedTint = 0xFFFFD2;
constexpr Rgb kTradeAreaTint = 0xD2FFD2;
constexpr Rgb kRatingTint = 0x00FFFF;

// One facility's row.
struct Line : AlignedFacility {
  // Refers into the model, which must outlive the line.
  const Facility& facility;
  int imageRank;
  float size;
};

struct ReportColumn {
  double width;
  Entry upper, lower;  // Its two headings.
  Rgb tint;
  int decimals;
  std::function<Entry(const Line&)> cell;
  // Left out, these are empty Values and the column shows no figure in that closing row.
  Value total, average;
};

using Columns = std::vector<ReportColumn>;
using Measure = float Performance::*;

// Takes two steps, first to one of the facility's Performance sets and then to a measure in it.
// The same measure pointer also picks the matching figure out of the sums and the market, which
// keeps a column's rows and closing figures on one measure.
auto Cell(Performance AlignedFacility::*figures, Measure measure) {
  return [=](const Line& line) { return line.*figures.*measure; };
}

auto Cell(float Facility::*field) {
  return [=](const Line& line) { return line.facility.*field; };
}

void AddRanksAndStore(Columns& columns, const Alignment& a) {
  // In the Diff column an ipaRank of 7 and an imageRank of 3 show 4, and the reverse shows -4.
  columns.insert(columns.end(), {{7, "Avg", Entry("Index", kCentre), kIndexTint, 2,
                                  [](const Line& l) { return l.score / kScoreDivisor; }, a.scoreSum / kScoreDivisor},
                                 {4, "", "Rank", kIndexTint, 0, &Line::ipaRank},
                                 {6, "Model", TermImage, kImageTint, 2, Cell(&Facility::Image), a.imageSum},
                                 {4, "", "Rank", kImageTint, 0, &Line::imageRank},
                                 {4, "Rank", "Diff", kWhite, 0, [](const Line& l) { return l.ipaRank - l.imageRank; }},
                                 {7, "", "Key", kNameTint, 0, [](const Line& l) { return KeyEntry(l.facility.Key); }},
                                 {16, "", Entry("Store", kLeft), kNameTint, 0,
                                  [](const Line& l) { return Entry(l.facility.Name, kLeft); }},
                                 {8, "", "Size", kModelTint, 0, &Line::size, a.sizeSum},
                                 {5, "", TermDraw, kModelTint, 0, Cell(&Facility::Draw)},
                                 {5, "", TermCurve, kModelTint, 0, Cell(&Facility::Curve)},
                                 {5, "", "Radius", kModelTint, 0, Cell(&Facility::Radius)}});
}

// The observed and the trade-area scripts each take five columns of the same build.
struct ScriptsBlock {
  QString prefix, upper, lower;
  Rgb tint;
  Measure scripts, perSize;
  float meanPerSizeIndex;
  double indexWidth;
};

void AddScripts(Columns& columns, const Alignment& a, const ScriptsBlock& block, const ModelHeader& header) {
  // Unpacks by position, so these names must follow the order of the fields in ScriptsBlock.
  const auto& [prefix, upper, lower, tint, scripts, perSize, meanPerSizeIndex, indexWidth] = block;
  const QString perArea = prefix + " S/" + AreaInitials(header);
  const Entry index("Index", kCentre);
  // The per-size column gives {} for its total and so closes with the market's figure alone, while
  // the index of that measure closes with both a sum and a mean.
  columns.insert(
      columns.end(),
      {{9, upper, lower, tint, 0, Cell(&Line::measures, scripts), a.measureSums.*scripts, a.market.*scripts},
       {indexWidth, prefix + " S %", index, kIndexTint, 2, Cell(&Line::indexes, scripts), a.indexSums.*scripts},
       {7, "", perArea, tint, 2, Cell(&Line::measures, perSize), {}, a.market.*perSize},
       {7, "", "", kIndexTint, 2, Cell(&Line::indexes, perSize), a.indexSums.*perSize, meanPerSizeIndex},
       {6, perArea, index, kIndexTint, 2, Cell(&Line::normalised, perSize), a.normalisedSums.*perSize}});
}

void AddRatings(Columns& columns, const Alignment& a) {
  const Entry banner("-----------------------Pharmacy Ratings--------------------", kLeft);
  const Entry headings[] = {"Ops", "Ext", "Int", "otc", "hbc", "cos", "gen", "Rx", "sea", Entry("snk", kCentre), "grc"};
  // The index ties a heading to the rating at that place in RatingsOf, so the two lists must keep
  // one order. The banner stands over the first rating, and the other upper headings stay blank
  // for it to run on over.
  for (int rating = 0; rating < std::ssize(headings); ++rating) {
    columns.push_back({3.5, OnlyIf(rating == 0, banner), headings[rating], kRatingTint, 0,
                       [rating](const Line& line) { return RatingsOf(line.facility)[rating].value; }});
  }
  constexpr Measure points = &Performance::ratingPoints;
  columns.push_back(
      {5, "Total", "Pts", kRatingTint, 0, Cell(&Line::measures, points), a.measureSums.*points, a.market.*points});
  columns.push_back(
      {6, "Ratings", Entry("Index", kCentre), kIndexTint, 2, Cell(&Line::indexes, points), a.indexSums.*points});
}

Columns ColumnsOf(const ModelHeader& header, const Alignment& a) {
  Columns columns;
  AddRanksAndStore(columns, a);
  AddScripts(columns, a,
             {"Obs", "Obs  ", "Scripts", kObservedTint, &Performance::obsVol, &Performance::obsPerSize,
              a.meanObsPerSizeIndex, 7},
             header);
  AddScripts(columns, a,
             {"TA", "", "TA Scpt", kTradeAreaTint, &Performance::tradeAreaVol, &Performance::tradeAreaPerSize,
              a.meanTradeAreaPerSizeIndex, 6},
             header);
  AddRatings(columns, a);
  return columns;
}

}  // namespace

Sheet RptImagePerform(const Model& model, const Alignment& alignment) {
  const Columns columns = ColumnsOf(model.ModelHdr, alignment);
  // One row stays empty above the totals: with 20 facilities the last is on row 25, the totals on
  // 27 and the averages on 28.
  const int totalsRow = kHeadingRows + alignment.byImage.size() + 2;
  const int averagesRow = totalsRow + 1;
  Sheet sheet = ReportSheet({.columns = static_cast<int>(columns.size()),
                             .rows = averagesRow,
                             .frozenRows = kHeadingRows,
                             .orientation = Orientation::Landscape});
  sheet.Put(1, kTitleColumn, {TermImage + " Performance Alignment", kLeftTitle});

  for (int col = 0; const ReportColumn& column : columns) {
    sheet.ColumnAt(++col).width = column.width;
    sheet.Put(3, col, kHeading | column.upper);
    sheet.Put(4, col, kHeading | column.lower);
    // Starts at the blank row under the headings and reaches through the averages, because the
    // closing figures are set as bare Values.
    sheet.Apply({kHeadingRows, col, averagesRow, col}, NumberStyle(column.decimals) | Style{.background = column.tint});
    for (const int rank : alignment.byImage.Indexes()) {
      const AlignedFacility& aligned = alignment.byImage[rank];
      const Line line{aligned, model.Facilities[aligned.fac], rank, model.FacSize(aligned.fac)};
      sheet.Put(kHeadingRows + rank, col, column.cell(line));
    }
    sheet.Set(totalsRow, col, column.total);
    sheet.Set(averagesRow, col, column.average);
  }
  return sheet;
}

}  // namespace tarvo
