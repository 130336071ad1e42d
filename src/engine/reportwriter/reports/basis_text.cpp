/*
 * Prints a basis of sales as fixed-width text: a table of the sources of a facility's sales and,
 * when the request names related stores, a second table of what they lose. Both tables use
 * TransferLine() and PrintTotals() and differ only in the column where the first year ends. The
 * figures are all calculated before the first line is printed.
 */
#include "engine/reportwriter/reports/basis_text.h"

#include "engine/analysis/wording.h"

namespace tarvo {
namespace {

// The columns at which the first year ends in the two tables.
constexpr int kSourceColumn = 27;
constexpr int kStoreColumn = 39;

QString DateHeadings(const Model& model, const QString& percent) {
  const auto date = [&model](int years) { return DateText(YearsAfter(model.MarketDate(), years)); };
  return date(0) + percent + date(1) + "   " + date(2) + "      Sales Percent";
}

// The amount takes the width the label leaves, so it ends at `column` whatever the label's length.
// "Total" in the source table has 5 characters, which leaves 27 - 5 = 22 for the amount.
QString FirstYear(const QString& label, int column, const YearlyAmounts& amounts) {
  return label + Amount(column - static_cast<int>(label.size()), amounts.FirstYear());
}

// Without the later years, 22 blanks stand in for their two columns of 11, so that the total still
// falls under its heading.
QString TransferLine(const QString& label, int column, const TransferRow& row, bool laterYears = true) {
  return FirstYear(label, column, row.amounts) + Rate(8, row.firstYearPercent) +
         (laterYears ? Amount(11, row.amounts[2]) + Amount(11, row.amounts[3]) : Spc(22)) +
         Amount(11, row.amounts.Total()) + Rate(8, row.totalPercent);
}

// The second row adds up the years: the first alone, then through the second and through the
// third. Its 8 blanks cover the percent column.
void PrintTotals(const ReportJob& job, const QString& indent, int column, const TransferRow& total) {
  job.Print();
  job.Print(TransferLine(indent + "Total", column, total));
  job.Print(FirstYear(indent + "Cumulative", column, total.amounts) + Spc(8) + Amount(11, total.amounts.Through(2)) +
            Amount(11, total.amounts.Through(3)));
}

void PrintRelatedStores(const ReportJob& job, const BasisOfSales& basis) {
  job.PrintEmpty(2);
  job.Print("   Related Stores              ------------Sales Transfer------------   -Total Transfer-");
  job.Print(" Map Key  Name                 " + DateHeadings(job.model, "  Percent  "));
  job.Print();
  for (const BasisOfSales::RelatedStore& store : basis.relatedStores)
    job.Print(TransferLine(KeyAndName(job.model.Facilities[store.fac], 3), kStoreColumn, store));
  PrintTotals(job, " ", kStoreColumn, basis.relatedTotal);
}

}  // namespace

void FIRptBasisOfSales(const ReportJob& job, const BasisOfSalesRequest& request, const ForecastStrategy& strategy) {
  const BasisOfSales basis = CalcBasisOfSales(job.model, request, strategy, job.feedback);
  const Facility& facility = job.model.Facilities[request.BosFac];
  job.Print();
  job.Print(Padded(facility.Name, kNameWidth) + "  ------------Sales Transfer------------- --Total Transfer--");
  job.Print("Map Key " + FacNumText(facility.Key) + Spc(3) + DateHeadings(job.model, " Percent   "));
  job.Print();
  // The headings are already out at this point, so the note appears in the report itself and the
  // related stores are skipped as well.
  if (basis.total.amounts.Total() < 1) return job.Print("The above facility has no vol - basis of sales skipped");

  // For existing sales the second and third years are left blank, though the row's total is still
  // printed.
  for (const BasisOfSales::Source& source : basis.sources)
    job.Print(
        TransferLine(source.label, kSourceColumn, source, source.kind != BasisOfSales::SourceKind::ExistingSales));
  PrintTotals(job, {}, kSourceColumn, basis.total);
  if (!request.related.empty()) PrintRelatedStores(job, basis);
}

}  // namespace tarvo
