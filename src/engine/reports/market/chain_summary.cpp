/*
 * Sets out a chain summary that arrives already computed: headings, a row for each chain, a totals
 * row, an averages row and the note that explains the low-draw mark. The same row writers serve
 * the plain form and the form with changes; only the sheet's column count differs.
 */
#include "engine/reports/market/chain_summary.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kPlainColumns = 10;

void WriteHeadings(Sheet& sheet, const ModelHeader& header) {
  sheet.Put(1, 5, {"CHAIN SUMMARY", kLeftTitle});
  sheet.Row(3, kHeading,
            {"", Entry("Chain", kLeft), "# of", "", "", "",
             "-------------------------- Chain Total -------------------------", "Scpt/", "Avg ", "Market",
             Entry("   ---------Change--------", kLeft)});
  sheet.Row(4, kHeading,
            {"", Entry("Name", kLeft), "Facs", "Scripts", "Average", "Size", "Average", AreaAbbr(header), TermImage,
             "Share", "Volume", "MktShr"});
}

// The image is rounded by adding a half before the cut, so 3.6 becomes 4.1 and shows as 4. A chain
// without facilities shows 0, and its average is not asked for.
void AppendChain(Sheet& sheet, const ChainSummaryLine& chain) {
  sheet.Append({chain.LowDrawMark ? "*" : "", chain.Name, Truncated(chain.FacCount), Whole(chain.Scripts),
                Whole(chain.AverageScripts()), Whole(chain.SizeTotal), Whole(chain.AverageSize()),
                Ungrouped(chain.ScriptsPerArea(), 2), Truncated(chain.FacCount > 0 ? chain.AverageImage() + 0.5 : 0),
                Fixed(chain.Share, 2), Whole(chain.VolumeChange()), Fixed(chain.ShareChange(), 2)});
}

}  // namespace

Sheet RptChainSummary(const Model& model, const ChainSummary& summary, float lowDraw, ChainColumns columns) {
  Sheet sheet = ReportSheet({.widths = {1, 17, 4, 12, 10, 10, 9, 6, 6, 7, 8, 7}, .frozenRows = 5});
  // Ten columns end at Share, which leaves out the two change columns. The writers still hand over
  // twelve cells a row.
  if (columns == ChainColumns::Plain) sheet.SetColumns(kPlainColumns);
  WriteHeadings(sheet, model.ModelHdr);
  for (const ChainSummaryLine& chain : summary.lines) AppendChain(sheet, chain);

  const ChainSummaryLine& total = summary.total;
  sheet.Append();
  sheet.Append({"", "Totals", Truncated(total.FacCount), Whole(total.Scripts), "", Whole(total.SizeTotal), "", "", "",
                Fixed(total.Share, 2)});
  sheet.Append({"", "Averages", "", "", Whole(total.AverageScripts()), "", Whole(total.AverageSize()),
                Ungrouped(total.ScriptsPerArea(), 2), Truncated(total.AverageImage())});
  // Three rows on leaves two empty rows between the averages and the note.
  sheet.Row(sheet.Rows() + 3, {LowDrawMarkNote(lowDraw)});
  return sheet;
}

}  // namespace tarvo
