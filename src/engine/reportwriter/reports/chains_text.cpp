/*
 * Prints two chain reports that share their grouping, sorting and most of their columns.
 * Summarize() groups the facilities and adds them up, and ChainColumns holds the widths that
 * differ and prints the lines and totals. The first report covers the open facilities; the second
 * covers the trading ones and adds two columns of change.
 */
#include "engine/reportwriter/reports/chains_text.h"

#include <optional>

#include "engine/analysis/selections.h"
#include "engine/analysis/wording.h"

namespace tarvo {
namespace {

// The low-draw note is printed only when the setting reaches this value.
constexpr float kLeastLowDraw = 0.01f;

// Gives nothing when there is no chain to show. The user has then had the message already, so the
// callers return before they print a heading.
std::optional<ChainSummary> Summarize(const ReportJob& job, const Members& facilities, ChainOrder order,
                                      const QStringList& names) {
  const ChainTable chains = GroupByNamedChains(job.model, facilities, names, "Other");
  if (chains.Chains.empty()) {
    job.feedback.Message(kNoOpenStores);
    return {};
  }
  ChainSummary summary = SummarizeChains(job.model, chains, job.settings.LowDraw);
  SortChains(summary, order);
  return summary;
}

// What tells the columns of the two reports apart.
struct ChainColumns {
  QStringView countMask;
  int averageSizeWidth;
  int changeWidth;

  // The mark takes the first character of every line, as a star or a blank, so marked and unmarked
  // names start in the same column.
  QString Line(const ChainSummaryLine& chain) const {
    return (chain.LowDrawMark ? "*" : " ") + Padded(chain.Name, kNameWidth) + Right(5, countMask, chain.FacCount) +
           Amount(15, chain.Scripts) + Amount(13, chain.AverageScripts()) + Amount(14, chain.SizeTotal) +
           Amount(averageSizeWidth, chain.AverageSize()) + Rate(7, chain.ScriptsPerArea()) +
           Right(6, u"0", chain.AverageImage()) + Hundredths(9, chain.Share);
  }

  // The blanks stand for columns that have no total. In the first row averageSizeWidth + 13 covers
  // average size, volume per area (7) and image (6); in the second, 20 covers the count (5) and
  // volume (15). `total` is a copy, so the change to it below does not reach the summary.
  void PrintTotals(const ReportJob& job, ChainSummaryLine total) const {
    job.Print();
    job.Print("Totals           " + Right(5, u"#", total.FacCount) + Amount(15, total.Scripts) + Spc(13) +
              Amount(14, total.SizeTotal) + Spc(averageSizeWidth + 13) + Hundredths(9, total.Share) + Spc(changeWidth));
    // Without facilities there is nothing to divide by, so the averages row is left out.
    if (total.FacCount == 0) return;
    // Keeps a zero size out of the per-area figure, which is then worked out over an area of 1.
    if (total.SizeTotal == 0) total.SizeTotal = 1;
    job.Print("Averages         " + Spc(20) + Amount(13, total.AverageScripts()) + Spc(14) +
              Amount(averageSizeWidth, total.AverageSize()) + Rate(7, total.ScriptsPerArea()) + Spc(15 + changeWidth));
  }
};

}  // namespace

void RptChainTotals(const ReportJob& job, ChainOrder order, const QStringList& names) {
  const auto summary = Summarize(job, OpenFacilities(job.model), order, names);
  if (!summary) return;

  constexpr ChainColumns columns{.countMask = u"#", .averageSizeWidth = 14, .changeWidth = 0};
  job.Print("Chain              # of   ---------------------Chain Total--------------------   Vol/   Avg   Market");
  job.Print("Name               Facs        Volume      Average          Size       Average   " +
            AreaAbbr(job.model.ModelHdr) + "  Image   Share");
  job.Print();
  for (const ChainSummaryLine& chain : summary->lines) job.Print(columns.Line(chain));
  columns.PrintTotals(job, summary->total);
  if (summary->total.FacCount == 0) return;
  job.Print();
  if (job.settings.LowDraw >= kLeastLowDraw) job.Print(LowDrawMarkNote(job.settings.LowDraw));
}

void FIRptChnSumChg(const ReportJob& job, ChainOrder order, const QStringList& names) {
  const auto summary = Summarize(job, TradingFacilities(job.model), order, names);
  if (!summary) return;

  // changeWidth is the 10 and 7 characters of the two change columns added to each line below. The
  // totals rows fill them with blanks.
  constexpr ChainColumns columns{.countMask = u"0", .averageSizeWidth = 11, .changeWidth = 17};
  job.Print(
      "Chain              # of   --------------------Chain Total------------------"
      "   Vol/   Avg   Market -----Change-----");
  job.Print("Name               Facs        Volume      Average          Size    Average   " +
            AreaAbbr(job.model.ModelHdr) + "  Image   Share    Volume MktShr");
  job.Print();
  for (const ChainSummaryLine& chain : summary->lines)
    job.Print(columns.Line(chain) + Amount(10, chain.VolumeChange()) + Hundredths(7, chain.ShareChange()));
  columns.PrintTotals(job, summary->total);
}

}  // namespace tarvo
