/*
 * Prints totals for the whole market, in two forms, and a table of potential by sector. The
 * comparison takes pairs of figures from CompareTotals, the plain totals come from CalcMktTotals,
 * and the table comes from SummarizeSectors over all sectors. The functions share no state and can
 * be called in any order.
 */
#include "engine/reportwriter/reports/totals_text.h"

#include "engine/analysis/potential.h"
#include "engine/analysis/selections.h"
#include "engine/analysis/totals_change.h"
#include "engine/analysis/wording.h"
#include "engine/calc/totals.h"
#include "engine/model/terms.h"

namespace tarvo {

void FIRptMktTotals(const ReportJob& job) {
  // The label's length and `width` must add up to the same sum on each call for the columns to
  // line up: 12 + 18 for the population, 15 + 15 for the facility volume.
  const auto print = [&job](const QString& label, int width, const TotalsChange::Pair& pair) {
    job.Print(label + Right(width, kBlankAtZero, pair.base) + Right(15, kBlankAtZero, pair.market) +
              Hundredths(10, pair.PercentChange()));
  };
  const TotalsChange totals = CompareTotals(job.model);
  job.Print("Trade Area" + Spc(12) + DateText(job.model.FieldDate()) + Spc(7) + DateText(job.model.MarketDate()) +
            "   % Change");
  job.Print();
  print("Population  ", 18, totals.population);
  print("Potential   ", 18, totals.potential);
  print("Facility Volume", 15, totals.volume);
  print(TermFloat + " Amount   ", 15, totals.floatAmount);
  // Float percent shows its two values without a change between them; 10 blanks fill that column.
  job.Print(TermFloat + " Percent  " + Hundredths(15, totals.floatPercent.base) +
            Hundredths(15, totals.floatPercent.market) + Spc(10));
}

void FIBalTATotals(const ReportJob& job) {
  const auto print = [&job](const QString& label, double amount) {
    // The width left over from the label makes each amount end at character 32: "Population" (10)
    // leaves 22, "Facility Volume" (15) leaves 17.
    job.Print(label + Right(32 - static_cast<int>(label.size()), kBlankAtZero, amount) + u' ');
  };
  const MarketTotals totals = CalcMktTotals(job.model);
  // The percentage is turned back into a fraction, 12.5 into 0.125, for the mask with the percent
  // sign below.
  const auto floatFraction = static_cast<float>(PercentOfPotential(totals.MktFloat, totals.MktPotential) / 100);
  job.Print("Trade Area" + Spc(14) + DateText(job.model.FieldDate()));
  job.Print();
  print("Population", totals.MktCurPop);
  print("Potential", totals.MktPotential);
  print("Facility Volume", totals.MktVolume);
  print(TermFloat + " Amount", totals.MktFloat);
  job.Print(TermFloat + " Percent" + Right(20, u"#.##%", floatFraction));
}

void RptSecPotential(const ReportJob& job) {
  const SectorSummary summary = SummarizeSectors(job.model, AllSectors(job.model));
  job.Print(" Sector    -----" + DateText(job.model.MarketDate()) + "-----" + Spc(17) + "-------" + TermFloat +
            "-------");
  job.Print("Map Key    Population    " + TermPCS + "      Potential   Percent      Amount");
  job.Print();
  for (const SectorSummary::Line& line : summary.lines) {
    job.Print(FacNumText(line.key) + Amount(13, line.population) + Hundredths(8, line.perCapita) +
              Amount(14, line.potential) + Hundredths(9, line.floatPercent) + Amount(13, line.floatAmount));
  }
  const PotentialFigures& total = summary.total;
  job.Print();
  // Each wider field swallows the column it skips: 22 is per capita (8) plus potential (14), then
  // float percent (9) plus float amount (13).
  job.Print("Total   " + Amount(13, total.population) + Amount(22, total.potential) + Amount(22, total.floatAmount));
  // The averages fill the columns that the totals leave out, in the same way: 13 + 8 = 21 and 14 +
  // 9 = 23.
  job.Print("Average " + Hundredths(21, total.perCapita) + Hundredths(23, total.floatPercent) + Spc(13));
}

}  // namespace tarvo
