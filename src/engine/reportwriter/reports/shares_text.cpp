/*
 * Prints a table of market shares with sectors down the side and facilities or chains across, cut
 * into blocks of up to seven columns. The entry points choose the columns, the date and the
 * heading style; PrintBlocks then slices the columns and PrintShares writes every sector for one
 * slice before the next begins. Blocks are views into the columns of a SharesBySector, which must
 * therefore outlive the printing.
 */
#include "engine/reportwriter/reports/shares_text.h"

#include <algorithm>
#include <span>

#include "engine/analysis/chain_totals.h"
#include "engine/analysis/selections.h"
#include "engine/analysis/shares_by_sector.h"
#include "engine/analysis/wording.h"

namespace tarvo {
namespace {

using ShareColumn = SharesBySector::Column;
using ShareBlock = std::span<const ShareColumn>;

constexpr std::size_t kBlockColumns = 7;
constexpr int kCellWidth = 8;
constexpr int kCellGap = 2;

bool IsFull(ShareBlock block) { return block.size() == kBlockColumns; }

// A short block is as wide as a full one.
QString Cells(ShareBlock block, auto cellOf) {
  // The line comes to 7 * 8 + 6 * 2 = 68 characters whatever the block holds, provided `cellOf`
  // returns 8 characters. For a block of three, the other four cells are blanks and `cellOf` is
  // not called for them.
  QString line;
  for (std::size_t at = 0; at < kBlockColumns; ++at) {
    if (at > 0) line.resize(line.size() + kCellGap, u' ');
    line += at < block.size() ? cellOf(block[at]) : Spc(kCellWidth);
  }
  return line;
}

QString NameCells(ShareBlock block) {
  return Cells(block, [](const ShareColumn& column) { return Padded(column.name, kCellWidth); });
}

enum class SectorLines { Close, Spaced };

void PrintShares(const ReportJob& job, ShareBlock block, SectorLines spacing) {
  // Most stores reach few sectors, so nearly all of the millions of cells of a large market are this one.
  const QString noShare = Hundredths(kCellWidth, 0);
  // Only an exact zero takes the ready-made text; a tiny share above zero is still formatted by
  // itself.
  const auto cell = [&noShare](float share) { return share == 0 ? noShare : Hundredths(kCellWidth, share); };
  // The key ends one place further left in a full, closely spaced block. It is padded to 9
  // afterwards, so the shares start in the same place either way.
  const int keyWidth = spacing == SectorLines::Close && IsFull(block) ? 7 : 8;

  job.Print("Sector    " + Cells(block, [](const ShareColumn&) { return QString("--M.S.--"); }));
  if (spacing == SectorLines::Spaced) job.Print();
  for (const int sec : job.model.Sectors.Indexes()) {
    job.Print(Padded(Right(keyWidth, FacNumText(job.model.Sectors[sec].Key)), 9) +
              Cells(block, [&](const ShareColumn& column) { return cell(column.shares[sec]); }));
  }
  job.Print();
  // The label is 9 characters long, like the padded sector key, which keeps the market shares
  // under the sector shares.
  job.Print(" Market  " + Cells(block, [&](const ShareColumn& column) { return cell(column.marketShare); }));
}

void PrintBlocks(const ReportJob& job, const SharesBySector& shares, SectorLines spacing, auto printHeading) {
  // Sixteen columns give blocks of 7, 7 and 2. The `min` keeps `first` within the span, since
  // asking for more than it holds is undefined. A block is never empty here, so `rest` shrinks on
  // each pass and the loop ends.
  for (ShareBlock rest(shares.columns.begin(), shares.columns.end()); !rest.empty();) {
    const ShareBlock block = rest.first(std::min(kBlockColumns, rest.size()));
    job.feedback.Progress("Market shares of " + block.front().name);
    job.Print();
    printHeading(block);
    PrintShares(job, block, spacing);
    rest = rest.subspan(block.size());
  }
}

// `keysLine` makes the heading line above the names, from the block about to be printed. Without
// columns the user gets a message and nothing is printed.
void PrintFacilityShares(const ReportJob& job, SectorLines spacing, auto keysLine) {
  const SharesBySector shares = FacilitySharesBySector(job.model);
  if (shares.columns.empty()) return job.feedback.Message(kNoOpenFacilityColumns);
  PrintBlocks(job, shares, spacing, [&](ShareBlock block) {
    job.Print(keysLine(block));
    job.Print(" Facility " + NameCells(block));
  });
}

void PrintChainShares(const ReportJob& job, const QStringList& names, VolumeSource source) {
  ChainTable chains = GroupByNamedChains(job.model, OpenFacilities(job.model), names, {});
  if (chains.Chains.empty()) return job.feedback.Message(kNoOpenStores);
  // The table must be cut before the shares are computed, because its chains become the columns.
  // With two names it keeps its first two entries; with no names it stays whole.
  if (!names.isEmpty()) chains.Chains.Resize(static_cast<int>(names.size()));  // The rest get no column.
  PrintBlocks(job, ChainSharesBySector(job.model, chains, source), SectorLines::Close,
              [&job](ShareBlock block) { job.Print(DateText(job.model.MarketDate()) + "  " + NameCells(block)); });
}

}  // namespace

void FIRptFacMSSec(const ReportJob& job) {
  // The date is copied into the lambda, so it is fetched once and not for each block. Its spacing
  // depends on whether the block is full, and the keys are written as numbers with two decimals.
  PrintFacilityShares(job, SectorLines::Close, [date = job.model.MarketDate()](ShareBlock block) {
    return (IsFull(block) ? DateText(date) + "  " : SpacedDateText(date) + " ") +
           Cells(block, [](const ShareColumn& column) { return Rate(kCellWidth, KeyNumber(*column.key)); });
  });
}

void FIBalFacMSSec(const ReportJob& job) {
  // Here the keys are written as key text and not as numbers, and the date is the field date.
  PrintFacilityShares(job, SectorLines::Spaced, [date = job.model.FieldDate()](ShareBlock block) {
    return DateText(date) + (IsFull(block) ? "  " : "") +
           Cells(block, [](const ShareColumn& column) { return FacNumText(*column.key); });
  });
}

void FIRptChnMSSec(const ReportJob& job, const QStringList& names) {
  PrintChainShares(job, names, VolumeSource::Modelled);
}

void FIBalChnMSSec(const ReportJob& job, const QStringList& names) {
  PrintChainShares(job, names, VolumeSource::Observed);
}

}  // namespace tarvo
